// SPDX-License-Identifier: GPL-3.0-or-later
// textlist OUT.cpp: writes every text the tables can show as a source that
// lupdate reads, so that the translations can be checked and updated against
// the tables themselves (see TextList.h).

#include <fstream>
#include <iostream>

#include "tools/textlist/TextList.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: textlist OUT.cpp\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << spulino::textlist::LupdateSource(spulino::textlist::ShownTexts());
  out.close();
  if (!out) {
    std::cerr << "textlist: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
