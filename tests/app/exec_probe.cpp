// Stands in for the window's program in launcher_test: prints the arguments it was started with,
// one a line, the file it runs from, and the name of its parent process, which is the test's own
// when `velmora` became this program rather than starting it as a child.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
  for (int i = 0; i < argc; ++i) std::cout << "argument: " << argv[i] << '\n';
  std::cout << "program: " << std::filesystem::read_symlink("/proc/self/exe").string() << '\n';
  std::ifstream parent("/proc/" + std::to_string(::getppid()) + "/comm");
  std::string name;
  std::getline(parent, name);
  std::cout << "parent: " << name << '\n';
  return 0;
}
