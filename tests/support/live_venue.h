#pragma once

#include "data/app_database.h"
#include "data/app_repository.h"
#include "data/connection.h"
#include "l10n/language_manager.h"
#include "live_settle.h"
#include "providers/derived/active_session_by_station.h"
#include "providers/derived/members_by_id.h"
#include "providers/live_families.h"
#include "providers/models/campaigns_model.h"
#include "providers/models/members_model.h"
#include "providers/models/products_model.h"
#include "providers/models/sessions_model.h"
#include "providers/models/stations_model.h"
#include "providers/settings.h"
#include "providers/settings_store.h"
#include "providers/values/today_revenue.h"
#include "providers/venue_clock.h"
#include "test_support.h"
#include "view_model_inputs.h"

#include <QTemporaryDir>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// A fresh database in a temporary folder with its repository on a fake clock, and the live
// lists, values and settings the screens read, each made over them the first time a test asks
// for it, as the state container makes them. A view-model's test hands over only those it
// takes. Like the container, it closes the database before anything made over it goes.
class LiveVenue {
public:
    QTemporaryDir dir;
    FakeClock clock;

    LiveVenue()
        : m_database(
              std::make_shared<AppDatabase>(dir.filePath(QStringLiteral("parlorbox.sqlite")))),
          m_repository(std::make_unique<AppRepository>(*m_database, clock.clock())) {}
    ~LiveVenue() { m_database->close().waitForFinished(); }
    LiveVenue(const LiveVenue &) = delete;
    LiveVenue &operator=(const LiveVenue &) = delete;

    AppDatabase &database() { return *m_database; }
    AppRepository &repo() { return *m_repository; }
    AppRepository *repository() { return m_repository.get(); }

    StationsModel *stations() {
        return made(m_stations,
                    [&] { return std::make_unique<StationsModel>(repo().watchStations()); });
    }
    SessionsModel *activeSessions() {
        return made(m_activeSessions,
                    [&] { return std::make_unique<SessionsModel>(repo().watchActiveSessions()); });
    }
    ActiveSessionByStation *inUse() {
        return made(m_inUse, [&] {
            return std::make_unique<ActiveSessionByStation>(activeSessions()->query());
        });
    }
    MembersModel *members() {
        return made(m_members,
                    [&] { return std::make_unique<MembersModel>(repo().watchMembers()); });
    }
    MembersById *membersById() {
        return made(m_membersById,
                    [&] { return std::make_unique<MembersById>(members()->query()); });
    }
    ProductsModel *products() {
        return made(m_products,
                    [&] { return std::make_unique<ProductsModel>(repo().watchProducts()); });
    }
    CampaignsModel *campaigns() {
        return made(m_campaigns,
                    [&] { return std::make_unique<CampaignsModel>(repo().watchCampaigns()); });
    }
    TodayRevenue *todayRevenue() {
        return made(m_todayRevenue, [&] { return std::make_unique<TodayRevenue>(repo()); });
    }
    LiveFamilies *families() {
        return made(m_families, [&] { return std::make_unique<LiveFamilies>(m_database, repo()); });
    }
    VenueClock *venueClock() {
        return made(m_venueClock, [&] { return std::make_unique<VenueClock>(clock.clock()); });
    }

    // Settings over an empty store in the folder: each reads its default until set.
    CurrencySetting *currency() { return setting(m_currency, settings::keys::currency); }
    RealSetting *defaultRate() { return setting(m_defaultRate, settings::keys::defaultRate); }
    OptionalTextSetting *currentCashier() {
        return setting(m_currentCashier, settings::keys::currentCashier);
    }
    // The installed translations, in English as a fresh venue starts.
    LanguageManager *language() {
        return made(m_language, [] {
            auto language = std::make_unique<LanguageManager>();
            language->setLanguage(QStringLiteral("en"));
            return language;
        });
    }

    // A view-model made as its view makes it (madeAsQml), kept until the venue goes, before
    // anything it reads.
    template <class T>
    T &viewModel(std::initializer_list<Input> inputs) {
        std::unique_ptr<T> model = madeAsQml<T>(inputs);
        T &made = *model;
        m_viewModels.push_back(std::move(model));
        return made;
    }

    // Lets every delivery that earlier commits set off arrive.
    bool settled() { return settle(*m_database); }
    // A number read straight from the database, for checks.
    qint64 count(const std::string &sqlText) {
        return await(m_database->run([sqlText](Connection &c) -> qint64 {
            return c.database().execAndGet(sqlText).getInt64();
        }));
    }
    double real(const std::string &sqlText) {
        return await(m_database->run([sqlText](Connection &c) -> double {
            return c.database().execAndGet(sqlText).getDouble();
        }));
    }

private:
    template <class T, class Make>
    static T *made(std::unique_ptr<T> &slot, Make &&make) {
        if (!slot) slot = make();
        return slot.get();
    }
    template <class T, class Key>
    T *setting(std::unique_ptr<T> &slot, const Key &key) {
        if (!m_store)
            m_store =
                std::make_shared<SettingsStore>(dir.filePath(QStringLiteral("settings.json")));
        return made(slot, [&] { return std::make_unique<T>(m_store, key); });
    }

    // In the order of dependence: members go in reverse, the database last.
    std::shared_ptr<AppDatabase> m_database;
    std::unique_ptr<AppRepository> m_repository;
    std::shared_ptr<SettingsStore> m_store;
    std::unique_ptr<VenueClock> m_venueClock;
    std::unique_ptr<LanguageManager> m_language;
    std::unique_ptr<CurrencySetting> m_currency;
    std::unique_ptr<RealSetting> m_defaultRate;
    std::unique_ptr<OptionalTextSetting> m_currentCashier;
    std::unique_ptr<StationsModel> m_stations;
    std::unique_ptr<SessionsModel> m_activeSessions;
    std::unique_ptr<ActiveSessionByStation> m_inUse;
    std::unique_ptr<MembersModel> m_members;
    std::unique_ptr<MembersById> m_membersById;
    std::unique_ptr<ProductsModel> m_products;
    std::unique_ptr<CampaignsModel> m_campaigns;
    std::unique_ptr<TodayRevenue> m_todayRevenue;
    std::unique_ptr<LiveFamilies> m_families;
    std::vector<std::unique_ptr<QObject>> m_viewModels;
};
