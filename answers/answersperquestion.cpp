#include "answers/answersperquestion.h"

#include "answers/choicematrix.h"
#include "model/filestream.h"
#include "model/socioerror.h"

AnswersPerQuestion::AnswersPerQuestion(ChoiceMatrix& choices) : choices_(choices)
{
}

void AnswersPerQuestion::SetValue(qint32 value, bool byUser)
{
    SocioError::Guard("DAnswNum::SetValue()",
                      [&]
                      {
                          value_.SetValue(value, byUser);
                          choices_.SetAnswer(value);
                      });
}

void AnswersPerQuestion::SetFromText(const QString& text)
{
    SocioError::Guard("DAnswNum::SetFromText()",
                      [&]
                      {
                          bool ok = false;
                          qint32 n = text.trimmed().toInt(&ok);
                          if (!ok)
                              n = -1;
                          if (n < kMin || n > kMax)
                              throw SocioError(50060, {kMin, kMax});
                          SetValue(n, true);
                      });
}

void AnswersPerQuestion::ToFile(FileStream& stream)
{
    value_.ToFile(stream);
}

void AnswersPerQuestion::FromFile(FileStream& stream)
{
    StoredInt32 read;
    read.FromFile(stream);
    if (read.GetValue() < kMin || read.GetValue() > kMax)
        throw SocioError(60020, {stream.Path()});
    SetValue(read.GetValue(), false);
}
