/*
 * Clamps fieldCount to the table before the walk and leaves the text of labels alone.
 */
#include "lineedit/input_form.h"

#include <algorithm>

namespace kv {

void ClearInputFields(InputForm& form) {
  const int count = std::clamp<int>(form.fieldCount, 0, MaxFormFields);
  for (int i = 1; i <= count; ++i) {
    if (form.fields[i].editable) form.fields[i].text.Clear();
  }
}

}  // namespace kv
