/*
 * Books a fee even when no effect manager exists to show it, counting the amount in the overall
 * total and again under its channel.
 */
#include "facilities/arrivals/Fees.h"

#include "core/Counters.h"
#include "core/EffectManager.h"
#include "core/UIServices.h"

namespace fees {
void Pay(int amount, const std::string& channel, const engine::Vector3& at, bool vip) {
  if (EffectManager* fx = EffectManager::Instance()) fx->ShowProfitExp(at, amount, vip, 4);
  UIServices::Current().AddMoney(amount, channel, true);
  Counters::Add("fees", amount);
  Counters::Add("fees." + channel, amount);
}
}  // namespace fees
