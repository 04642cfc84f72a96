#pragma once

#include "pages/commands/editcommand.h"
#include "sociogram/sociogramrings.h"
#include <QPoint>

#include <QUndoCommand>
#include <QtGlobal>

#include <optional>
#include <vector>

class SociometricTest;

// Boxes moved in one of the two sociograms: one dragged box, or every box an
// arrangement placed, as one step. Only the positions are kept.
class SociogramMoveCommand : public EditCommand
{
public:
    struct Move
    {
        qint32 subject; // index in the subject list, from 0
        QPoint before;
        QPoint after;
    };

    // The sociogram's rings before and after an arrangement.
    struct Rings
    {
        SociogramRings::Ring before;
        SociogramRings::Ring after;
    };

    // acceptance: the sociogram of acceptances, otherwise that of rejections;
    // arrangement: the moves of an automatic arrangement, named as such even
    // when it moved a single box; rings: the rings it drew or took away.
    SociogramMoveCommand(SociometricTest& test, bool acceptance, std::vector<Move> moves, bool arrangement = false,
                         std::optional<Rings> rings = std::nullopt);

    void undo() override;
    void redo() override;

private:
    void Place(bool after);

    SociometricTest& test_;
    bool acceptance_;
    std::vector<Move> moves_;
    std::optional<Rings> rings_;
};
