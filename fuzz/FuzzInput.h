#pragma once

// How the fuzzer reads its bytes, and how the seed writer lays out the
// worked examples in the same form. The bytes are, in order:
//   10 bytes  a long double bit pattern (x87 layout, little-endian) for FormatFixed
//    1 byte   its width, 0..255
//    1 byte   its decimals, taken modulo 19
//    1 byte   per list of every handler, in handler order: selection = byte % (size + 1) − 1
//    the rest the edit texts, separated by '\n'; text i goes to each handler's edit i
// Missing bytes count as 0 and missing texts as empty, so every input is valid.

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/FormatFixed.h"
#include "pages/Handlers.h"

namespace spulino::fuzz {

inline constexpr std::size_t kLongDoubleBytes = 10;
inline constexpr char kTextSeparator = '\n';

inline std::size_t ListCount() {
  std::size_t count = 0;
  for (const pages::Handler& handler : pages::AllHandlers()) count += handler.lists.size();
  return count;
}

inline std::size_t HeaderSize() { return kLongDoubleBytes + 2 + ListCount(); }

struct FuzzInput {
  long double value = 0;
  int width = 0;
  int decimals = 0;
  std::vector<std::vector<int>> selections;  // per handler, per list
  std::string_view rest;                     // every byte after the header
  std::vector<std::string_view> texts;       // rest split at kTextSeparator
};

inline FuzzInput Decode(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> header(HeaderSize(), 0);
  std::memcpy(header.data(), bytes.data(), std::min(bytes.size(), header.size()));
  FuzzInput input;
  std::memcpy(&input.value, header.data(), kLongDoubleBytes);
  input.width = header[kLongDoubleBytes];
  input.decimals = header[kLongDoubleBytes + 1] % (numeric::kMaxDecimals + 1);
  std::size_t next = kLongDoubleBytes + 2;
  for (const pages::Handler& handler : pages::AllHandlers()) {
    auto& selections = input.selections.emplace_back();
    for (const int size : handler.listSizes) selections.push_back(header[next++] % (size + 1) - 1);
  }
  if (bytes.size() > header.size()) {
    input.rest = {reinterpret_cast<const char*>(bytes.data()) + header.size(), bytes.size() - header.size()};
  }
  for (std::string_view rest = input.rest;;) {
    const std::size_t end = rest.find(kTextSeparator);
    input.texts.push_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return input;
}

// The bytes that Decode reads back as these values; selections name the
// handler whose lists they fill (the other lists stay at byte 0, −1).
inline std::string Encode(long double value, int width, int decimals, std::string_view handler,
                          std::span<const int> selections, std::span<const std::string_view> texts) {
  std::string bytes(HeaderSize(), '\0');
  std::memcpy(bytes.data(), &value, kLongDoubleBytes);
  bytes[kLongDoubleBytes] = static_cast<char>(width);
  bytes[kLongDoubleBytes + 1] = static_cast<char>(decimals);
  std::size_t next = kLongDoubleBytes + 2;
  for (const pages::Handler& h : pages::AllHandlers()) {
    for (std::size_t list = 0; list < h.lists.size(); ++list, ++next) {
      if (h.name == handler) bytes[next] = static_cast<char>(selections[list] + 1);
    }
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) bytes.push_back(kTextSeparator);
    bytes.append(texts[i]);
  }
  return bytes;
}

}  // namespace spulino::fuzz
