/*
 * Decides, ignoring ASCII case, whether a start entry's name is the product name alone or the
 * product name followed by a space or "manager".
 */
#include "app/OldStarts.h"

#include <string>

namespace corvane {

bool IsOldStartName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  std::string_view rest = folded;
  // Only ".lnk" is dropped, so "Tovalin Manager.lnk" is left as "tovalin manager" and passes.
  if (rest.size() > 4 && rest.ends_with(".lnk")) rest.remove_suffix(4);
  constexpr std::string_view kProduct = "tovalin";
  if (!rest.starts_with(kProduct)) return false;
  rest.remove_prefix(kProduct.size());
  return rest.empty() || rest.front() == ' ' || rest.starts_with("manager");
}

}  // namespace corvane
