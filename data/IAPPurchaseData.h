#pragma once
// One completed in-app purchase as the purchase manager hands it to the listeners of its
// completion event (the warehouse log, attribution). The derived costs read the catalogue row
// of the product key.
#include <string>

class IAPConfig;

class IAPPurchaseData {
public:
    std::string keyIAP;                // the store product id, the catalogue row's key
    std::string receipt;               // the store's receipt text
    std::string isoCurrencyCode;       // currency of the local price
    std::string localizedPriceString;  // the price text the store shows
    std::string transactionID;
    std::string where;  // the purchase's placement

    // The catalogue row of keyIAP; none when the key is empty or not in the catalogue.
    const IAPConfig* Config() const;
    // The row's dollar cost, 0 without a row.
    float Cost() const;
    // Cost as a decimal: the float's seven significant digits, so 4.99f reports 4.99 and not
    // the double nearest the float (4.989999771118164).
    double DecimalCost() const;
};
