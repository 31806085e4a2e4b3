#pragma once
// Buying a gun or a paint of the shop: the same steps for both, over the
// shared ShopItem. The shop screen then takes its own steps for a purchase.
#include "platform/store/pref_store.h"
#include "state/game_manager.h"
#include "state/game_utils.h"
#include "state/shop_item.h"

namespace hf {

enum class PurchaseResult { NothingToBuy, ShortOfCash, Bought };

// Nothing to buy without an item or once it is unlocked. Cash equal to the
// price is enough. The unlock is stored and saved before the cash is paid.
template <class Record>
PurchaseResult BuyShopItem(ShopItem<Record>* item, GameManager& game, PrefStore& store) {
  if (!item || !item->IsLocked) return PurchaseResult::NothingToBuy;
  if (game.Currency < item->Price) return PurchaseResult::ShortOfCash;
  store.SetInt(LockKeyOf(item->Name), 0);
  store.Save();
  item->IsLocked = false;
  game.UpdateCurrencyStatus(-item->Price);
  return PurchaseResult::Bought;
}

}  // namespace hf
