#include "bargraph/barscale.h"

qint32 BarScale::GetDivisor() const
{
    const qint32 value = GetValue();
    return value >= 0 && value <= 4 ? 1 << value : 1;
}
