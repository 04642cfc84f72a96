#pragma once

#include "collect/ballotlimits.h"

#include <QHash>
#include <QHostAddress>
#include <QString>
#include <QtGlobal>

// The wrong codes each device has typed, so that guessing is slowed down
// while a pupil who mistypes is not: after the free attempts every wrong
// code makes the device wait twice as long as the last, up to the longest
// wait. A right code does not wipe the count (a pupil's own code would let
// them guess on at full speed); time without wrong codes does.
class CodeAttempts
{
public:
    explicit CodeAttempts(const BallotLimits& limits);

    // The seconds the device must still wait before a code is read from it,
    // 0 when it may try now; times are in milliseconds of one clock.
    qint64 WaitSeconds(const QHostAddress& device, qint64 now) const;
    void Failed(const QHostAddress& device, qint64 now);

    // The key that one device is known by: an IPv4 address, or the /64
    // network of an IPv6 one, in which a device picks addresses freely.
    static QString Key(const QHostAddress& device);

private:
    struct Device
    {
        qint32 failures = 0;
        qint64 last = 0;
        qint64 until = 0;
    };
    // Forgets the devices whose wrong codes are old, so that the table stays
    // as small as the devices that guess now.
    void Prune(qint64 now);

    BallotLimits limits_;
    QHash<QString, Device> devices_;
};
