// The least a C++ program does: started, the standard library's streams set up, ended. The batch
// converter's starts are measured against it.

#include <iostream>

int main() {
  std::cout << std::flush;
  return 0;
}
