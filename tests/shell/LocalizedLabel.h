#pragma once
// Localised labels for the language tests, built the way a template builds one. Kept in a file
// of its own: the label's header (serialised fields) and the language enumerations' header
// (enumeration names) define clashing ENUM_NAMES macros.
#include <string>

class CLanguageLocalizeItem;

namespace langtest {

CLanguageLocalizeItem* MakeLabel(const std::string& term, const std::string& shown = "as authored");
std::string TextOf(const CLanguageLocalizeItem* item);
std::string FontOf(const CLanguageLocalizeItem* item);
std::string ContentOf(const CLanguageLocalizeItem* item);
std::string LanguageOf(const CLanguageLocalizeItem* item);
void SetActive(CLanguageLocalizeItem* item, bool active);

}  // namespace langtest
