/*
 * Declares four plain records on top of OrvexConfig, each giving its fields default values and
 * then naming them again in ORVEX_CONFIG_FIELDS, so a new field has to be added in both places.
 */
#pragma once
// The typed A/B records of the SDK and the game; each field is a configuration key.
#include <string>

#include "online/config/OrvexConfig.h"

class OrvexMediationConfig : public OrvexConfig {
public:
    double f_ecpm_show_inter = 0;
    ORVEX_CONFIG_FIELDS(OrvexMediationConfig, f_ecpm_show_inter)
};

class OrvexUMPConfig : public OrvexConfig {
public:
    int f_ump_consent = 1;
    bool f_reset_cmp = false;
    ORVEX_CONFIG_FIELDS(OrvexUMPConfig, f_ump_consent, f_reset_cmp)
};

class FLevelConfig : public OrvexConfig {
public:
    // The default is the word "None", not an empty text, so a test for emptiness does not detect
    // it.
    std::string AB_LEVELS_VALUE = "None";
    std::string levelVersion = "0.0.1";
    ORVEX_CONFIG_FIELDS(FLevelConfig, AB_LEVELS_VALUE, levelVersion)
};

class ForceUpdateConfig : public OrvexConfig {
public:
    // These six texts start empty, so a reader has to expect an empty address or version when no
    // configuration supplied one.
    std::string f_core_popupUpdate_url_store_android;
    std::string f_core_popupUpdate_url_store_ios;
    std::string f_core_popupUpdate_minVersion_android;
    std::string f_core_popupUpdate_minVersion_ios;
    std::string f_core_popupUpdate_targetVersion_android;
    std::string f_core_popupUpdate_targetVersion_ios;
    ORVEX_CONFIG_FIELDS(ForceUpdateConfig, f_core_popupUpdate_url_store_android,
                        f_core_popupUpdate_url_store_ios, f_core_popupUpdate_minVersion_android,
                        f_core_popupUpdate_minVersion_ios, f_core_popupUpdate_targetVersion_android,
                        f_core_popupUpdate_targetVersion_ios)
};
