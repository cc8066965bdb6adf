// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/ShownTexts.h"

#include <cstddef>

namespace spulino::pages {
namespace {

// Where the next "%1" to "%9" of form starts at or after from, npos if none.
std::size_t NextPlaceholder(std::string_view form, std::size_t from) {
  for (std::size_t at = form.find('%', from); at != std::string_view::npos; at = form.find('%', at + 1)) {
    if (at + 1 < form.size() && form[at + 1] >= '1' && form[at + 1] <= '9') return at;
  }
  return std::string_view::npos;
}

template <typename Parts>
std::string Fill(std::string_view form, const Parts& parts) {
  std::string text;
  std::size_t from = 0;
  for (std::size_t at = NextPlaceholder(form, 0); at != std::string_view::npos; at = NextPlaceholder(form, from)) {
    text.append(form.substr(from, at - from));
    const auto index = static_cast<std::size_t>(form[at + 1] - '1');
    if (index < parts.size()) {
      text.append(*(parts.begin() + static_cast<std::ptrdiff_t>(index)));
    } else {
      text.append(form.substr(at, 2));
    }
    from = at + 2;
  }
  text.append(form.substr(from));
  return text;
}

}  // namespace

std::string FillTemplate(std::string_view form, std::initializer_list<std::string_view> parts) {
  return Fill(form, parts);
}

std::string FillTemplate(std::string_view form, const std::vector<std::string>& parts) { return Fill(form, parts); }

std::optional<std::vector<std::string_view>> TemplateParts(std::string_view form, std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t at = NextPlaceholder(form, 0);
  const std::string_view lead = form.substr(0, at);
  if (!text.starts_with(lead)) return std::nullopt;
  std::size_t read = lead.size();
  while (at != std::string_view::npos) {
    const std::size_t next = NextPlaceholder(form, at + 2);
    const std::string_view literal = form.substr(at + 2, next == std::string_view::npos ? next : next - at - 2);
    if (next == std::string_view::npos) {
      // The last part runs to where the form's tail begins.
      if (text.size() < read + literal.size() || !text.ends_with(literal)) return std::nullopt;
      parts.push_back(text.substr(read, text.size() - literal.size() - read));
      return parts;
    }
    const std::size_t end = text.find(literal, read);
    if (literal.empty() || end == std::string_view::npos) return std::nullopt;
    parts.push_back(text.substr(read, end - read));
    read = end + literal.size();
    at = next;
  }
  return text.size() == read ? std::optional(parts) : std::nullopt;
}

}  // namespace spulino::pages
