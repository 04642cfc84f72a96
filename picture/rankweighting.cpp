#include "picture/rankweighting.h"

namespace
{
const char kRankMark = 1;
}

std::optional<QByteArray> RankWeighting::Record() const
{
    if (!IsRank())
        return std::nullopt;
    return QByteArray(1, kRankMark);
}

void RankWeighting::FromRecord(const std::optional<QByteArray>& record)
{
    SetValue(record && *record == QByteArray(1, kRankMark) ? Rank : Plain, false);
}
