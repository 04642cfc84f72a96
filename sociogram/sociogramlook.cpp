#include "sociogram/sociogramlook.h"

quint8 SociogramLook::Flags() const
{
    return quint8((namesAbove ? 1 : 0) | (plainCircles ? 2 : 0) | (topmostPick ? 4 : 0));
}

SociogramLook SociogramLook::FromFlags(quint8 flags)
{
    SociogramLook look;
    look.namesAbove = flags & 1;
    look.plainCircles = flags & 2;
    look.topmostPick = flags & 4;
    return look;
}

std::optional<QByteArray> SociogramLook::Record() const
{
    if (Flags() == 0)
        return std::nullopt;
    return QByteArray(1, char(Flags()));
}

SociogramLook SociogramLook::FromRecord(const std::optional<QByteArray>& record)
{
    if (!record || record->isEmpty())
        return {};
    return FromFlags(quint8(record->at(0)));
}
