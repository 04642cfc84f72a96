#pragma once

#include "subjects/sociogramposition.h"

#include <QImage>

class FileStream;

// The sociogram's part of a subject: its two stored positions and the
// picture of its box, which the sociogram draws once and reuses.
class SociogramBox
{
public:
    bool IsChangedByUser() const { return acceptance.IsChangedByUser() || rejection.IsChangedByUser(); }
    void ToFile(FileStream& stream)
    {
        acceptance.ToFile(stream);
        rejection.ToFile(stream);
    }
    void FromFile(FileStream& stream)
    {
        acceptance.FromFile(stream);
        rejection.FromFile(stream);
    }

    SociogramPosition acceptance;
    SociogramPosition rejection;
    // Null until the sociogram draws the box; never stored.
    QImage picture;
};
