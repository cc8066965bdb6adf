// SPDX-License-Identifier: GPL-3.0-or-later
// formjson OUT.json: writes every form of the program as JSON for the web
// page's builder (see FormJson.h).

#include <fstream>
#include <iostream>

#include "tools/formjson/FormJson.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: formjson OUT.json\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << spulino::formjson::FormsJson().dump() << '\n';
  out.close();
  if (!out) {
    std::cerr << "formjson: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
