/*
 * Turns platoon JSON from the profile and the server into two lists and tells listeners when one
 * changes. A loaded profile leads to the own list; the hangar start and the page poll post a
 * request whose answer leads to the open list. Both ways run through ReadPlatoons and end in
 * Commit, which compares the result with a static cached copy before it stores anything or raises
 * an event. Awake has to come before the first read, because it makes sure that a factory exists.
 */
#include "src/friends/platoons_controller.h"

#include "platform/di/injector.h"
#include "platform/engine/debug.h"
#include "platform/net/network.h"
#include "src/battle/map_id.h"
#include "src/battle/platoon_match_maker.h"
#include "src/core/dispatcher.h"
#include "src/core/enum_names.h"
#include "src/core/help_tools.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/data/profile_server.h"
#include "src/gui/pages/gui_pager.h"


namespace {

constexpr int kPlatoonsControllerEventPriority = 3;

bool IsPolledPage(const std::string& page) { return page == "MapSelection" || page == "Chat"; }

std::string ListText(const PlatoonsController::List& list) {
    if (!list) return "null";
    Json array = Json::array();
    for (const Platoon& platoon : *list) array.push_back(platoon.ToJson());
    return array.dump();
}

}  // namespace

void PlatoonsController::Inject(di::Injector& injector) {
    platoonFactory = injector.TryResolve<Platoon::Factory>();
    logger = injector.TryResolve<KR::ILogger>(kLogChannel);
}

void PlatoonsController::Awake() {
    s_instance = this;
    // ReadPlatoons uses the factory without a null check, so a failed resolve in Inject is made
    // good here, before the subscriptions can bring in a list.
    if (!platoonFactory) platoonFactory = std::make_shared<Platoon::Factory>();
    Dispatcher::Subscribe(EventId::ProfileInfoLoadedFromServer, {this, &PlatoonsController::OnProfileLoaded}, kPlatoonsControllerEventPriority);
    Dispatcher::Subscribe(EventId::AfterHangarInit, {this, &PlatoonsController::OnHangarInit}, kPlatoonsControllerEventPriority);
    GUIPager::OnPageChange += {this, &PlatoonsController::OnPageChange};
}

void PlatoonsController::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::ProfileInfoLoadedFromServer, {this, &PlatoonsController::OnProfileLoaded});
    Dispatcher::Unsubscribe(EventId::AfterHangarInit, {this, &PlatoonsController::OnHangarInit});
    GUIPager::OnPageChange -= {this, &PlatoonsController::OnPageChange};
    // When a newer controller has taken over s_instance, the static caches are in use by that one
    // and must survive the end of this one.
    if (s_instance != this) return;
    s_instance = nullptr;
    // The lists last handed out were this controller's: the next one (a later hangar) hands out its own.
    cachedMyPlatoons.reset();
    cachedPlatoons.reset();
}

void PlatoonsController::OnProfileLoaded(EventId, EventInfo*) { ReadMyPlatoons(); }

void PlatoonsController::OnHangarInit(EventId, EventInfo*) { GetPlatoonsList(); }

void PlatoonsController::OnPageChange(const std::string* previous, const std::string& next) {
    if (IsPolledPage(next)) {
        ProfileInfo::SaveToServer(nullptr);
        // One poll at a time: a second polled page restarts it instead of adding another.
        CancelInvoke(&PlatoonsController::GetPlatoonsList);
        // With a delay of zero the first request does not wait for an interval to pass.
        InvokeRepeating(&PlatoonsController::GetPlatoonsList, 0.0f, PLATOONS_GETTING_INTERVAL);
        m_polling = true;
    } else if (previous != nullptr && IsPolledPage(*previous)) {
        net::Network::Disconnect();
        CancelInvoke(&PlatoonsController::GetPlatoonsList);
        m_polling = false;
    }
}

PlatoonsController::List PlatoonsController::ReadPlatoons(const Json* list) const {
    List result;
    if (list == nullptr || !list->is_array()) return result;
    for (const Json& element : *list) {
        if (!element.is_object()) continue;
        std::optional<Platoon> platoon = platoonFactory->Create(element);
        if (!platoon) continue;
        // The list comes into being with the first accepted record, so a result is either nothing
        // or has at least one platoon. An array of one number and one accepted object gives a list
        // of one; an array of numbers alone gives nothing.
        if (!result) result.emplace();
        result->push_back(std::move(*platoon));
    }
    return result;
}

void PlatoonsController::ReadMyPlatoons() { Commit(ReadPlatoons(&ProfileInfo::myPlatoonsObjectList), true); }

void PlatoonsController::GetPlatoonsList() {
    // The answer may arrive after this object is destroyed; the reference is tested before use,
    // where a captured plain pointer could not be.
    UpwardLink<ProfileServer>::Get().Post("/platoons/get/list", {}, [self = engine::Ref<PlatoonsController>(this)](const ProfileServer::Answer& answer, bool ok) {
        if (self) self->OnPlatoonsList(answer.data, ok);
    });
}

void PlatoonsController::OnPlatoonsList(const Json* answer, bool ok) {
    if (!ok) {
        engine::Debug::LogError("Platoons list getting failed.");
        // A failed request drops the open list rather than keeping the old one, and listeners hear
        // of it unless there was no list already.
        Commit(std::nullopt, false);
        return;
    }
    const bool listed = answer != nullptr && answer->is_object() && answer->contains("platoons");
    Commit(ReadPlatoons(listed ? &answer->at("platoons") : nullptr), false);
}

void PlatoonsController::CreatePlatoon(std::int32_t mapId, Action success, Action fail) {
    const ProfileServer::Fields fields{{"mapName", EnumNames::Name(static_cast<MapId>(mapId))}};
    UpwardLink<ProfileServer>::Get().Post(
        "/platoons/add/platoon", fields,
        [self = engine::Ref<PlatoonsController>(this), success = std::move(success), fail = std::move(fail)](const ProfileServer::Answer& answer, bool ok) {
            // The caller's callbacks run even when the controller is gone; only the log line needs
            // it. Neither list is touched here, so the new platoon shows up with a later read.
            if (!ok) {
                engine::Debug::LogError("Platoon creation failed.");
                if (fail) fail();
                return;
            }
            if (self) self->Verbose("Platoon successfully created: {0}", answer.redactedText);
            if (success) success();
        });
}

void PlatoonsController::Commit(List next, bool own) {
    List& cached = own ? cachedMyPlatoons : cachedPlatoons;
    if (!next && !cached) return;
    if (next && cached && HelpTools::CompareLists(&*next, &*cached)) return;
    // The cache takes a copy first, since the next line moves the list away. Both are stored
    // before the event, so a listener that calls MyPlatoons() or Platoons() gets the new state.
    cached = next;
    (own ? myPlatoons : platoons) = std::move(next);
    if (own) {
        Verbose("PlatoonsController.OnProfileInfoLoadedFromServer: MyPlatoons: {0}", ListText(myPlatoons));
        myPlatoonsDataChanged.Invoke();
    } else {
        Verbose("PlatoonsController.GetPlatoonsList: Platoons: {0}", ListText(platoons));
        platoonsDataChanged.Invoke();
    }
}

std::vector<std::int32_t> PlatoonsController::MyPlatoonIds() const {
    std::vector<std::int32_t> ids;
    if (myPlatoons) {
        for (const Platoon& platoon : *myPlatoons) ids.push_back(platoon.ID());
    }
    return ids;
}

std::optional<std::vector<std::int32_t>> PlatoonsController::DeserializePlatoonIds(std::string_view text) {
    return PlatoonMatchMaker::ParsePlatoonIds(text);
}

std::optional<std::string> PlatoonsController::SerializePlatoonIds(const std::vector<std::int32_t>* ids) {
    // Null and empty input both give nothing, never "[]"; ids 3 and 8 give "[3,8]".
    if (ids == nullptr || ids->empty()) return std::nullopt;
    return Json(*ids).dump();
}
