/*
 * Runs one shop request: Answer picks the action by path and builds a Purchase for it, which loads
 * the player's data, acts on that copy and returns the members to merge into the answer. A
 * purchase checks the item, its price and, for vehicles and bodykits, what is already owned; then
 * it pays, and then it adds the item. Paying is the last step that can refuse, so no refusal
 * follows a payment. Changed stores the data and reports it, while a refusal returns without
 * storing the copy.
 */
#include "tools/devserver/shop_routes.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "tools/devserver/module_routes.h"
#include "tools/devserver/player_table.h"
#include "tools/devserver/reward_grant.h"
#include "tools/devserver/store.h"

namespace devserver {

namespace {

using Json = ShopRoutes::Json;

constexpr int kInvalid = 1000;
constexpr int kNotEnoughMoney = 3000;

struct Price {
    std::int64_t value = 0;
    bool gold = false;
};

// One kind of bodykit: its catalogue list, its offers, its field and its members in a garage entry.
struct BodykitKind {
    const char* catalogue;
    const char* offers;
    const char* field;
    const char* owned;
    const char* installed;
};
constexpr BodykitKind kCamouflage{"patterns", "PatternOffers", "camouflageId", "ownedCamouflages", "camouflageId"};
// Used for a missing list; it lives as long as the program, so functions may return a reference to
// it.
const Json kNoList = Json::array();

constexpr BodykitKind kDecal{"decals", "DecalOffers", "decalId", "ownedDecals", "decalId"};

std::optional<int> IntField(const ShopRoutes::Fields& fields, const char* name) {
    const auto found = fields.find(name);
    if (found == fields.end()) return std::nullopt;
    int value = 0;
    const std::string& text = found->second;
    // The whole text must be the number: 12 is taken, while 12a stops short of the end and an
    // overflowing number gives an error, and both count as no field.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

const Json* FindById(const Json& list, int id) {
    if (!list.is_array()) return nullptr;
    for (const Json& element : list) {
        if (element.is_object() && element.value("id", -1) == id) return &element;
    }
    return nullptr;
}

// As the client reads them: the number form wins over the boolean one.
bool Flag(const Json& record, const char* numberKey, const char* boolKey) {
    // With "hidden" at 0 and "isHidden" true the record is not hidden, as the number decides
    // alone.
    if (const auto found = record.find(numberKey); found != record.end() && found->is_number()) return found->get<double>() > 0;
    const auto found = record.find(boolKey);
    return found != record.end() && found->is_boolean() && found->get<bool>();
}

// Unsold (hidden or announced) and VIP-only items are not for sale here: the devserver grants no VIP.
bool ForSale(const Json& record) {
    return !Flag(record, "hidden", "isHidden") && !Flag(record, "vip", "isVip") && record.value("comingSoon", 0) <= 0;
}

std::optional<Price> ReadPrice(const Json& price) {
    if (!price.is_object() || !price.contains("value") || !price["value"].is_number_integer()) return std::nullopt;
    const std::string currency = price.value("currency", "");
    // Currency names are matched exactly here; another name, like a value that is no whole number,
    // leaves the item without a price, and the purchase is refused.
    if (currency != "Silver" && currency != "Gold") return std::nullopt;
    return Price{price["value"].get<std::int64_t>(), currency == "Gold"};
}

int DiscountOf(const Json& options, const char* offers, int id, double now) {
    const Json* list = nullptr;
    if (const auto items = options.find("DiscountOfferItems"); items != options.end() && items->is_object()) {
        if (const auto found = items->find(offers); found != items->end()) list = &*found;
    }
    const Json* offer = list != nullptr ? FindById(*list, id) : nullptr;
    // The end is compared with the request's time, not the game clock; an offer without an end
    // reads as -1 and counts as over, as does one ending right now.
    if (offer == nullptr || offer->value("endTime", -1.0) <= now) return 0;
    return std::max(0, offer->value("discount", 0));
}

// The client's single-precision product, cut toward zero.
Price Discounted(Price price, int percent) {
    if (percent <= 0) return price;
    const float factor = 1.0f + static_cast<float>(percent) / -100.0f;
    // 999 at 25 percent gives 999 * 0.75 = 749.25, cut to 749; a discount past 100 percent makes
    // the product negative and the price 0.
    price.value = std::max<std::int64_t>(0, static_cast<std::int32_t>(static_cast<float>(price.value) * factor));
    return price;
}

Json NewGarageEntry(int vehicleId) {
    return {{"tankId", vehicleId},       {"awaitedModule", "None"},         {"moduleReadyTime", 0},
            {"camouflageId", 0},         {"decalId", 0},                    {"battlesCount", 0},
            {"ownedCamouflages", Json::array()}, {"ownedDecals", Json::array()}, {"moduleLevels", ModuleRoutes::NewModuleLevels()}};
}

// One request's action on one player. It holds references to the request's fields, the options and
// the player table, so it must not outlive them, and it works on its own copy of the data, which
// reaches the store only through Changed.
class Purchase {
public:
    Purchase(const ShopRoutes::Fields& fields, const std::string& device, const Json& options, double now,
             StoreTransaction& transaction)
        : m_fields(fields), m_options(options), m_now(now), m_players(transaction.players()),
          m_player(m_players.Register(device).id), m_data(m_players.Data(m_player)) {
        // The other methods take "Tanks" to be an object, so a missing or malformed one is
        // replaced here.
        if (!m_data["Tanks"].is_object()) m_data["Tanks"] = Json::object();
    }

    Json BuyTank() {
        const std::optional<int> id = IntField(m_fields, "tankId");
        const Json* record = id ? FindById(Catalogue("tanks"), *id) : nullptr;
        // A found record implies a given id, so *id may be read after the first test. A vehicle
        // already in the garage is refused, or its entry would be overwritten with a new one.
        if (record == nullptr || !ForSale(*record) || Tanks().contains(std::to_string(*id))) return Refusal(kInvalid);
        const std::optional<Price> price = record->contains("price") ? ReadPrice((*record)["price"]) : std::nullopt;
        if (!price) return Refusal(kInvalid);
        if (!Pay(Discounted(*price, DiscountOf(m_options, "TankOffers", *id, m_now)))) return Refusal(kNotEnoughMoney);
        Tanks()[std::to_string(*id)] = NewGarageEntry(*id);
        return Changed();
    }

    Json InstallTank() {
        const std::optional<int> id = IntField(m_fields, "tankId");
        if (!id || !Tanks().contains(std::to_string(*id))) return Refusal(kInvalid);
        m_data["CurrentTank"] = *id;
        return Changed();
    }

    Json BuyBodykit(const BodykitKind& kind) {
        const std::optional<int> vehicle = IntField(m_fields, "tankId");
        const std::optional<int> id = IntField(m_fields, kind.field);
        Json* entry = vehicle ? Entry(*vehicle) : nullptr;
        const Json* record = id ? FindById(Catalogue(kind.catalogue), *id) : nullptr;
        const Json* tank = vehicle ? FindById(Catalogue("tanks"), *vehicle) : nullptr;
        // A running holding is refused; one that has run out does not count as owned and can be
        // bought again.
        if (entry == nullptr || record == nullptr || tank == nullptr || !ForSale(*record) || Owned(*entry, kind, *id)) {
            return Refusal(kInvalid);
        }
        // The price depends on the vehicle's group, counted from 1: group 3 pays prices[2], and a
        // group of 0 or past the list has no price.
        const int group = tank->value("tankGroup", 0);
        // The fallback is a temporary, so the choice yields a copy, which this reference keeps
        // alive to the end of the method.
        const Json& prices = (*record).contains("pricesToGroups") ? (*record)["pricesToGroups"] : Json();
        const std::optional<Price> price =
            prices.is_array() && group >= 1 && static_cast<std::size_t>(group) <= prices.size() ? ReadPrice(prices[group - 1])
                                                                                                : std::nullopt;
        if (!price) return Refusal(kInvalid);
        if (!Pay(Discounted(*price, DiscountOf(m_options, kind.offers, *id, m_now)))) return Refusal(kNotEnoughMoney);
        // ordered_json keeps an object's members in a vector, so a new key can move them: this
        // reference must not be used after the installed id is set below.
        Json& owned = (*entry)[kind.owned];
        if (!owned.is_array()) owned = Json::array();
        // A run-out rental of the same item gives way to the new one.
        owned.erase(std::remove_if(owned.begin(), owned.end(), [&](const Json& item) { return item.value("id", -1) == *id; }),
                    owned.end());
        const double lifetime = record->value("lifetime", 0.0);
        // The lifetime is in hours, the end in game-clock seconds: 24 hours end 86400 seconds from
        // now.
        owned.push_back({{"id", *id}, {"lifetime", lifetime}, {"deathTime", GameClock() + lifetime * 3600.0}});
        (*entry)[kind.installed] = *id;
        return Changed();
    }

    Json InstallBodykit(const BodykitKind& kind) {
        const std::optional<int> vehicle = IntField(m_fields, "tankId");
        const std::optional<int> id = IntField(m_fields, kind.field);
        Json* entry = vehicle ? Entry(*vehicle) : nullptr;
        // Owned also tests the end, so an item whose time has run out cannot be installed.
        if (entry == nullptr || !id || !Owned(*entry, kind, *id)) return Refusal(kInvalid);
        (*entry)[kind.installed] = *id;
        return Changed();
    }

    // A pack: its price, then "countToBuy" more pieces; a super weapon lives its "lifetime" from now.
    Json BuyConsumable() {
        const Json* record = SoldRecord("consumables", "consumableId");
        const std::optional<Price> price = record != nullptr ? ListedPrice(*record) : std::nullopt;
        if (!price) return Refusal(kInvalid);
        if (!Pay(*price)) return Refusal(kNotEnoughMoney);
        // No discount is looked up for consumables. The lifetime is passed on in seconds, and 0
        // means the pieces never run out.
        AddConsumable(*record, record->value("countToBuy", 0), record->value("lifetime", 0.0));
        return Changed();
    }

    // A kit at its discounted price; its consumables and money are added. A kit holding anything
    // else is refused whole rather than paid for and half delivered.
    Json BuyKit() {
        const Json* kit = SoldRecord("kits", "kitId");
        if (kit == nullptr) return Refusal(kInvalid);
        const std::optional<Price> price = ListedPrice(*kit);
        const Json& items = kit->contains("items") ? (*kit)["items"] : kNoList;
        // Deliverable must pass for every item before the payment, because the loop below reads
        // items, records and prices without testing them again.
        if (!price || !items.is_array() || !std::all_of(items.begin(), items.end(), [&](const Json& item) { return Deliverable(item); })) {
            return Refusal(kInvalid);
        }
        if (!Pay(Discounted(*price, DiscountOf(m_options, "KitOffers", kit->value("id", -1), m_now)))) return Refusal(kNotEnoughMoney);
        for (const Json& item : items) {
            if (item["type"] == "money") {
                const std::optional<Price> money = ReadPrice(item["money"]);
                // A negative payment credits the money; m_money then holds the balance after it,
                // which Changed reports.
                m_money = m_players.Pay(m_player, money->gold ? 0 : -money->value, money->gold ? -money->value : 0);
                continue;
            }
            const Json& piece = item["consumable"];
            const Json* record = FindById(Catalogue("consumables"), piece["id"].get<int>());
            const double amount = piece["amount"].get<double>();
            // A super weapon's amount is hours of life.
            if (Flag(*record, "isSuperWeapon", "isSuperWeapon")) AddConsumable(*record, 1, amount * 3600.0);
            else AddConsumable(*record, static_cast<int>(amount), record->value("lifetime", 0.0));
        }
        return Changed();
    }

private:
    static Json Refusal(int code) { return {{"status", 0}, {"error", code}}; }

    // The catalogue's record that the field `field` names, when it is for sale.
    const Json* SoldRecord(const char* catalogue, const char* field) const {
        const std::optional<int> id = IntField(m_fields, field);
        const Json* record = id ? FindById(Catalogue(catalogue), *id) : nullptr;
        return record != nullptr && ForSale(*record) ? record : nullptr;
    }
    static std::optional<Price> ListedPrice(const Json& record) {
        return record.contains("price") ? ReadPrice(record["price"]) : std::nullopt;
    }
    // True when BuyKit can hand the item over: money with a readable price, or a positive amount
    // of a consumable found in the catalogue.
    bool Deliverable(const Json& item) const {
        if (!item.is_object()) return false;
        const std::string type = item.value("type", "");
        if (type == "money") return item.contains("money") && ReadPrice(item["money"]).has_value();
        if (type != "consumable" || !item.contains("consumable") || !item["consumable"].is_object()) return false;
        const Json& piece = item["consumable"];
        return piece.contains("id") && piece["id"].is_number_integer() && piece.contains("amount") && piece["amount"].is_number() &&
               piece["amount"].get<double>() > 0 && FindById(Catalogue("consumables"), piece["id"].get<int>()) != nullptr;
    }
    // The member hides the free function of the same name, so without devserver:: the call would
    // look only at this one.
    void AddConsumable(const Json& record, int count, double lifetime) { devserver::AddConsumable(m_data, record, count, lifetime, m_now); }

    const Json& Catalogue(const char* name) const {
        const auto data = m_options.find("TanksData");
        if (data == m_options.end() || !data->is_object()) return kNoList;
        const auto found = data->find(name);
        return found != data->end() ? *found : kNoList;
    }
    Json& Tanks() { return m_data["Tanks"]; }
    Json* Entry(int vehicleId) {
        const auto found = Tanks().find(std::to_string(vehicleId));
        return found != Tanks().end() && found->is_object() ? &*found : nullptr;
    }
    double GameClock() const { return devserver::GameClock(m_now); }
    bool Owned(const Json& entry, const BodykitKind& kind, int id) const {
        const auto owned = entry.find(kind.owned);
        if (owned == entry.end() || !owned->is_array()) return false;
        return std::any_of(owned->begin(), owned->end(), [&](const Json& item) {
            // An end equal to the current clock has already passed, and an item without an end
            // reads as 0.
            return item.is_object() && item.value("id", -1) == id && item.value("deathTime", 0.0) > GameClock();
        });
    }
    bool Pay(const Price& price) {
        // The price goes to one currency and 0 to the other. On failure m_money stays empty and
        // the caller refuses.
        m_money = m_players.Pay(m_player, price.gold ? 0 : price.value, price.gold ? price.value : 0);
        return m_money.has_value();
    }
    // Stores the garage and tells the client its money and garage.
    Json Changed() {
        m_players.StoreData(m_player, m_data);
        // An install pays nothing, so the balance has not been read yet.
        if (!m_money) m_money = m_players.Balance(m_player);
        Json changes = {{"Silver", m_money->silver}, {"Gold", m_money->gold}, {"Tanks", m_data["Tanks"]}};
        if (m_data.contains("Consumables")) changes["Consumables"] = m_data["Consumables"];
        changes["CurrentTank"] = m_data.value("CurrentTank", 1);
        return {{"status", 1}, {"profileChanges", std::move(changes)}};
    }

    const ShopRoutes::Fields& m_fields;
    const Json& m_options;
    double m_now;
    // Loading the data needs the player's id, and getting the id needs the table, so these three
    // must stay declared in this order: members are initialised in the order of their declaration,
    // whatever the constructor's list says.
    PlayerTable& m_players;
    std::int64_t m_player;
    Json m_data;
    std::optional<PlayerTable::Money> m_money;
};

}  // namespace

bool ShopRoutes::Answer(const std::string& path, const Fields& fields, const std::string& device, const Json& options,
                        double now, StoreTransaction& transaction, Json& answer) {
    // Members of the part replace those of the same name in the answer and the others stay. The
    // result is true for a refusal too, since the path was handled.
    const auto handled = [&](Json part) {
        for (auto& [key, value] : part.items()) answer[key] = std::move(value);
        return true;
    };
    if (path == "/shop/buyTank") return handled(Purchase(fields, device, options, now, transaction).BuyTank());
    if (path == "/shop/installTank") return handled(Purchase(fields, device, options, now, transaction).InstallTank());
    if (path == "/shop/buyCamouflage") return handled(Purchase(fields, device, options, now, transaction).BuyBodykit(kCamouflage));
    if (path == "/shop/installCamouflage") {
        return handled(Purchase(fields, device, options, now, transaction).InstallBodykit(kCamouflage));
    }
    if (path == "/shop/buyDecal") return handled(Purchase(fields, device, options, now, transaction).BuyBodykit(kDecal));
    if (path == "/shop/installDecal") return handled(Purchase(fields, device, options, now, transaction).InstallBodykit(kDecal));
    if (path == "/shop/buyConsumable") return handled(Purchase(fields, device, options, now, transaction).BuyConsumable());
    if (path == "/shop/buyKit") return handled(Purchase(fields, device, options, now, transaction).BuyKit());
    // No Purchase is built for an unknown path, so no player is registered and the answer is left
    // as it came.
    return false;
}

}  // namespace devserver
