// Headless command-line tool over the core.

#include <cstdio>

int main() {
  std::puts("gitterlupe-batch: noch nicht verfügbar");
  return 0;
}
