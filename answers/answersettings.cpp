#include "answers/answersettings.h"

#include "model/filestream.h"
#include "model/socioerror.h"

AnswerSettings::AnswerSettings(ChoiceMatrix& choices) : number(choices), section_(1)
{
    New();
}

void AnswerSettings::New()
{
    SocioError::Guard("DAnsw::New()",
                      [&]
                      {
                          number.SetValue(AnswersPerQuestion::kDefault, false);
                          subjectsSort.SetValue(0, false);
                      });
}

bool AnswerSettings::IsChangedByUser() const
{
    return SocioError::Guard("DAnsw::IsChangedByUser()",
                             [&] { return number.IsChangedByUser() || subjectsSort.IsChangedByUser(); });
}

void AnswerSettings::ToFile(FileStream& stream)
{
    SocioError::Guard("DAnsw::ToFile()",
                      [&]
                      {
                          section_.PositionToFile(stream);
                          number.ToFile(stream);
                          subjectsSort.ToFile(stream);
                      });
}

void AnswerSettings::FromFile(FileStream& stream)
{
    SocioError::Guard("DAnsw::FromFile()",
                      [&]
                      {
                          section_.PositionFromFile(stream);
                          number.FromFile(stream);
                          subjectsSort.FromFile(stream);
                      });
}

void AnswerSettings::TakeData(const AnswerSettings& other)
{
    SocioError::Guard("DAnsw::TakeData()",
                      [&]
                      {
                          number.TakeData(other.number);
                          subjectsSort.TakeData(other.subjectsSort);
                      });
}
