#pragma once
// The ads layer's start-up: its components known to templates, its SDK start-up module filed,
// and its managers (the ad facade, the banner scheduler, attribution) made with the first
// scene's managers and kept across scene loads.
class AdsStartup {
public:
    static void Register();
    static void CreateManagers();
};
