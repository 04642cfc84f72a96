#pragma once

#include <QDateTime>
#include <QList>
#include <QtGlobal>

// The answers one pupil sent from the ballot page, as the collection keeps
// them until the teacher takes them into the test: the last ones sent
// replace the earlier.
struct ReceivedBallot
{
    // The subject who answered, from 1.
    qint32 subject = 0;
    // For each question, the first first, the chosen subjects by rank (from
    // 1); 0 where the pupil left the choice empty.
    QList<QList<qint32>> choices;
    QDateTime received;
    bool operator==(const ReceivedBallot&) const = default;
};
