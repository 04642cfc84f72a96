#include "subjects/subjectsex.h"

#include "language/interfacelanguage.h"

QString SubjectSex::Invert()
{
    return SocioError::Guard("DSubjElemSex::Invert()",
                             [&]
                             {
                                 value_.SetValue(IsFemale() ? 1 : 0, true);
                                 return ToString();
                             });
}

QString SubjectSex::ToString() const
{
    return InterfaceLanguage::Active().GetText(IsFemale() ? 40120 : 40130);
}
