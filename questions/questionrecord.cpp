#include "questions/questionrecord.h"

#include "model/socioerror.h"

QuestionSelection& QuestionRecord::Selection(Analysis analyses)
{
    switch (analyses)
    {
    case Bar:
        return barGraph;
    case Target:
        return targetDiagram;
    case Sociogram:
        return sociogramAnalysis;
    case Metrics:
        break;
    }
    return metricTable;
}

const QuestionSelection& QuestionRecord::Selection(Analysis analyses) const
{
    return const_cast<QuestionRecord*>(this)->Selection(analyses);
}

bool QuestionRecord::IsChangedByUser() const
{
    return type.IsChangedByUser() || text.IsChangedByUser() || barGraph.IsChangedByUser() ||
           targetDiagram.IsChangedByUser() || sociogramAnalysis.IsChangedByUser() || metricTable.IsChangedByUser();
}

void QuestionRecord::ToFile(FileStream& stream)
{
    SocioError::Guard("DQuesElem::ToFile()",
                      [&]
                      {
                          type.ToFile(stream);
                          text.ToFile(stream);
                          barGraph.ToFile(stream);
                          targetDiagram.ToFile(stream);
                          sociogramAnalysis.ToFile(stream);
                          metricTable.ToFile(stream);
                      });
}

void QuestionRecord::FromFile(FileStream& stream, qint32 version)
{
    SocioError::Guard("DQuesElem::FromFile()",
                      [&]
                      {
                          type.FromFile(stream);
                          text.FromFile(stream);
                          barGraph.FromFile(stream);
                          targetDiagram.FromFile(stream);
                          sociogramAnalysis.FromFile(stream);
                          if (version >= 2)
                              metricTable.FromFile(stream);
                      });
}
