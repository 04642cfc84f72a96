#pragma once

#include "model/storedtext.h"
#include "subjects/personname.h"
#include "subjects/selectioncount.h"
#include "subjects/sociogrambox.h"
#include "subjects/subjectnumber.h"
#include "subjects/subjectsex.h"

class FileStream;

// One subject of the group. A plain record: the analyses read and fill its
// parts directly, so they are public members.
class SubjectRecord
{
public:
    // Stored parts: surname, name, sex, note and the two sociogram positions.
    bool IsChangedByUser() const
    {
        return name.IsChangedByUser() || sex.IsChangedByUser() || note.IsChangedByUser() || box.IsChangedByUser();
    }
    // Two records are the same subject when both carry the same valid identifier.
    bool IsSame(const SubjectRecord& other) const
    {
        return id.IsValid() && other.id.IsValid() && id.GetValue() == other.id.GetValue();
    }

    // Surname, name, sex, note, acceptance x and y, rejection x and y.
    void ToFile(FileStream& stream);
    void FromFile(FileStream& stream);

    SubjectNumber id;
    PersonName name;
    SubjectSex sex;
    StoredText note{TextRules::Kind::Tabbed};
    SelectionCount acceptanceReceived;
    SelectionCount acceptanceGiven;
    SelectionCount rejectionReceived;
    SelectionCount rejectionGiven;
    SociogramBox box;
};
