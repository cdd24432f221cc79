/* The floor of make bench-screen: a minimal curses program, which starts
   curses, draws a screen, waits for a key, draws a second screen, waits
   again and ends.  Its last rows differ in every cell, so that the driver
   sees each one written whole. */
#include <curses.h>
#include <locale.h>
#include <stdio.h>

static void Screen(const char* name, const char* last) {
  erase();
  for (int row = 0; row < 24; ++row) {
    char line[81];
    snprintf(line, sizeof line, "%s row %2d of the floor's screen: text as long as a row of a menu", name,
             row + 1);
    mvaddstr(row, 0, line);
  }
  mvaddstr(24, 0, last);
}

int main(void) {
  setlocale(LC_ALL, "");
  initscr();
  cbreak();
  noecho();
  Screen("first", "FIRST.SCREEN.DRAWN");
  getch();
  Screen("second", "second:screen:drawn");
  getch();
  endwin();
  return 0;
}
