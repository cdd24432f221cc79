// What a call of the library gives back: its value, or an error with its
// message whole.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace kv::words {

struct Error {
  std::string message;
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : held_(std::move(value)) {}      // NOLINT: a value is a result
  Result(Error error) : held_(std::move(error)) {}  // NOLINT: so is an error

  [[nodiscard]] bool Ok() const { return held_.index() == 0; }
  explicit operator bool() const { return Ok(); }

  // The value of a result that is Ok, the error of one that is not; asking
  // for the other throws std::bad_variant_access.
  [[nodiscard]] T& Value() & { return std::get<0>(held_); }
  [[nodiscard]] const T& Value() const& { return std::get<0>(held_); }
  [[nodiscard]] T&& Value() && { return std::get<0>(std::move(held_)); }
  [[nodiscard]] const Error& Failure() const { return std::get<1>(held_); }

 private:
  std::variant<T, Error> held_;
};

}  // namespace kv::words
