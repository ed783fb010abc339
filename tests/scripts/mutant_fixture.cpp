// The mutation tool's fixture: functions, a member defined in its class, a constructor's member
// initialisers, a constexpr function, a table outside any function, and comments and strings that
// look like definitions, a function inside another. Prints "5 6 2 8" as written.
#include <cstdio>
#include <cstring>

namespace {

constexpr int kTable[] = {1, 2, 3};

constexpr int Twice(int x) {
  return 2 * x;
}

struct Counter {
  explicit Counter(int start) : count_(start) {}
  int Next() { return ++count_; }
  int count_;
};

// Helper(a) { return a * b; } is not a definition.
int Sum(int a, int b) {
  if (a > 0) {
    const char* text = "Other(x) {";
    if (std::strlen(text) > 0) return a + b;
  }
  return a - b;
}

int Outer() {
  struct Local {
    int Inner() { return 7; }
  };
  return Local().Inner() + 1;
}

}  // namespace

int main() {
  Counter counter(kTable[0]);
  std::printf("%d %d %d %d\n", Sum(2, 3), Twice(kTable[2]), counter.Next(), Outer());
}
