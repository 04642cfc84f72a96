#include "collect/codeattempts.h"

#include <algorithm>

namespace
{
// More devices than a classroom has, and far fewer than would weigh.
constexpr qsizetype kPruneAbove = 1024;
} // namespace

CodeAttempts::CodeAttempts(const BallotLimits& limits) : limits_(limits)
{
}

QString CodeAttempts::Key(const QHostAddress& device)
{
    bool isIpv4 = false;
    const quint32 ipv4 = device.toIPv4Address(&isIpv4);
    if (isIpv4)
        return QHostAddress(ipv4).toString();
    const Q_IPV6ADDR ipv6 = device.toIPv6Address();
    QByteArray network;
    for (int k = 0; k < 8; ++k)
        network.append(char(ipv6[k]));
    return QString::fromLatin1(network.toHex()) + QStringLiteral("/64");
}

qint64 CodeAttempts::WaitSeconds(const QHostAddress& device, qint64 now) const
{
    const auto found = devices_.constFind(Key(device));
    if (found == devices_.constEnd() || found->until <= now)
        return 0;
    return (found->until - now + 999) / 1000;
}

void CodeAttempts::Failed(const QHostAddress& device, qint64 now)
{
    Prune(now);
    Device& entry = devices_[Key(device)];
    ++entry.failures;
    entry.last = now;
    const qint32 over = entry.failures - limits_.freeAttempts;
    if (over < 0)
        return;
    const qint64 longest = qint64(limits_.longestWaitSeconds) * 1000;
    const qint64 wait = over >= 30 ? longest : std::min(longest, qint64(2000) << over);
    entry.until = now + wait;
}

void CodeAttempts::Prune(qint64 now)
{
    const qint64 forget = qint64(limits_.forgetSeconds) * 1000;
    for (auto it = devices_.begin(); it != devices_.end();)
        if (now - it->last >= forget && it->until <= now)
            it = devices_.erase(it);
        else
            ++it;
    if (devices_.size() <= kPruneAbove)
        return;
    // Beyond that many guessing devices at once, the oldest ones go first.
    // (Such traffic is no classroom's; the connection limit still holds.)
    QList<std::pair<qint64, QString>> byAge;
    for (auto it = devices_.cbegin(); it != devices_.cend(); ++it)
        byAge.append({it->last, it.key()});
    std::sort(byAge.begin(), byAge.end());
    for (qsizetype k = 0; k < byAge.size() - kPruneAbove; ++k)
        devices_.remove(byAge[k].second);
}
