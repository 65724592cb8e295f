#pragma once
// Script commands of the online side:
//   expect-ab-config FIELD VALUE [SECONDS]   a typed A/B value (f_ecpm_show_inter, f_ump_consent,
//                                           f_reset_cmp, AB_LEVELS_VALUE, levelVersion) as JSON
//                                           text, once this run's download has ended (SECONDS of
//                                           real time at most, 20 by default)
//   expect-remote KEY VALUE                 a remote tuning value as its getter gives it
void RegisterOnlineCommands();
