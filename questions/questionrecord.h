#pragma once

#include "model/storedtext.h"
#include "questions/questionpolarity.h"
#include "questions/questionselection.h"

#include <QtGlobal>

class FileStream;

// One question: polarity, text and the selections of the four analyses,
// stored in this order.
class QuestionRecord
{
public:
    // Analysis selections, numbered as in the file (flags 1..4).
    enum Analysis
    {
        Bar = 0,
        Target = 1,
        Sociogram = 2,
        Metrics = 3
    };

    QuestionPolarity type;
    StoredText text;
    QuestionSelection barGraph;
    QuestionSelection targetDiagram;
    QuestionSelection sociogramAnalysis;
    QuestionSelection metricTable;

    QuestionSelection& Selection(Analysis analyses);
    const QuestionSelection& Selection(Analysis analyses) const;

    bool IsChangedByUser() const;
    void ToFile(FileStream& stream);
    // Version 1 records have no metric table flag; it keeps its default.
    void FromFile(FileStream& stream, qint32 version);
};
