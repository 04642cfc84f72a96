#include "pages/commands/sociogrammovecommand.h"

#include "document/sociometrictest.h"
#include "language/interfacelanguage.h"

SociogramMoveCommand::SociogramMoveCommand(SociometricTest& test, bool acceptance, std::vector<Move> moves,
                                           bool arrangement, std::optional<Rings> rings)
    : test_(test), acceptance_(acceptance), moves_(std::move(moves)), rings_(std::move(rings))
{
    if (moves_.size() == 1 && !arrangement)
    {
        const qint32 index = moves_.front().subject;
        QString name = test.subjects.List().GetSelected(index).name.ToString(test.answers.subjectsSort.IsSurnameName());
        if (name.isEmpty())
            name = QString::number(index + 1);
        SetText(26440, MessageArguments{name});
    }
    else
        SetText(26450);
}

void SociogramMoveCommand::undo()
{
    Place(false);
}

void SociogramMoveCommand::redo()
{
    Place(true);
}

void SociogramMoveCommand::Place(bool after)
{
    SubjectList& list = test_.subjects.List();
    for (const Move& move : moves_)
    {
        SubjectRecord& subject = list.GetSelected(move.subject);
        SociogramPosition& origin = acceptance_ ? subject.box.acceptance : subject.box.rejection;
        const QPoint p = after ? move.after : move.before;
        origin.Set(true, p.x(), p.y());
    }
    if (rings_)
        test_.analyses.sociogram.rings.Set(acceptance_, after ? rings_->after : rings_->before);
}
