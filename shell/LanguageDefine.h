#pragma once
// The 16 languages (the localisation package's language names are exactly these member names)
// and the categories that open every term name.
#include <cstdint>

#include "platform/codec/EnumNames.h"

enum class LanguageDefine : int32_t {
    English = 0,
    Vietnamese = 1,
    Indonesian = 2,
    Persian = 3,
    Tagal = 4,
    Arabic = 5,
    Portuguese = 6,
    Gujarati = 7,
    Urdu = 8,
    Japanese = 9,
    Korean = 10,
    Chinese = 11,
    Spanish = 12,
    Taiwan = 13,
    Thai = 14,
    German = 15,
};
ENUM_NAMES(LanguageDefine, English, Vietnamese, Indonesian, Persian, Tagal, Arabic, Portuguese, Gujarati,
           Urdu, Japanese, Korean, Chinese, Spanish, Taiwan, Thai, German)

enum class LanguageCategory : int32_t {
    Common = 0,
    Feature = 1,
    Tips = 2,
    StatUpgrade = 3,
    Games = 4,
    Tutorial = 5,
    Character = 6,
    MissionPass = 7,
};
ENUM_NAMES(LanguageCategory, Common, Feature, Tips, StatUpgrade, Games, Tutorial, Character, MissionPass)
