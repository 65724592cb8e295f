#include "data/UserGameMatchLogDatas.h"

#include "data/UserBoosters.h"

std::string LogMatch_BoosterUsage::HelperGetSink(CostType costType) {
    if (costType != CostType::ADS) return Sink_Owning;
    UserBoosters* wallet = UserBoosters::Instance();
    BoosterCommodity* ticket = nullptr;
    // Looked up without creating the entry: asking how a price is paid changes nothing.
    const bool hasTicket = wallet &&
                           wallet->TryGetBoosterCommodityByType(BoosterType::SkipadsTicket, ticket) &&
                           ticket && ticket->value >= 1;
    return hasTicket ? Sink_Owning : Sink_Monetize;
}
