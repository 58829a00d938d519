#pragma once

#include "data/app_repository.h"
#include "test_support.h"

#include <QString>

#include <optional>

// How a session was played for fifteen minutes before its checkout: with a twenty-minute
// pause in the middle (35 minutes from start to end), or with the wall clock set back an hour
// ten minutes in (its stored end forty-five minutes before its start).
enum class PlayedCase { paused, clockSetBack };

// The fifteen minutes `how` says the session was played, checked out in cash; gives its id.
inline QString playedSession(AppRepository &repo, FakeClock &clock, const QString &stationId,
                             std::optional<QString> memberId, PlayedCase how) {
    const QString id = await(repo.startSession(stationId, std::nullopt, memberId, false, 0));
    clock.advance(10 * 60);
    if (how == PlayedCase::paused) {
        await(repo.pauseSession(id));
        clock.advance(20 * 60);
        await(repo.resumeSession(id));
    } else {
        const QDateTime lastSound = clock.now();
        clock.jump(-3600);
        await(repo.keepTimeAcrossClockJump(lastSound, clock.now()));
    }
    clock.advance(5 * 60);
    await(repo.checkout(id, PaymentMethod::cash, std::nullopt));
    return id;
}
