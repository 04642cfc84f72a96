#include "answers/nameorder.h"

#include "model/socioerror.h"

void NameOrder::SetSurnameName()
{
    SocioError::Guard("DAnswSubjSort::SetSurnameName()", [&] { value_.SetValue(0, true); });
}

void NameOrder::SetNameSurname()
{
    SocioError::Guard("DAnswSubjSort::SetNameSurname()", [&] { value_.SetValue(1, true); });
}

bool NameOrder::IsSurnameName() const
{
    return SocioError::Guard("DAnswSubjSort::IsSurnameName()", [&] { return value_.GetValue() == 0; });
}
