#include "targetdiagram/category.h"

#include "model/socioerror.h"

#include <cmath>
#include <numbers>

void Category::Clear()
{
    SocioError::Guard("DGraphTarCat::Clear()", [&] { subjects.clear(); });
}

qint32 Category::RadiusMin(qint32 count, qint32 previous, qint32 cell)
{
    if (count <= 0)
        return previous + cell;
    // Circumradius of the regular polygon of count + 1 sides of length cell.
    return qint32(std::ceil(cell / (2.0 * std::sin(std::numbers::pi / (count + 1)))));
}

void Category::SetRadiusMin(qint32 previous, qint32 cell)
{
    SocioError::Guard("DGraphTarCat::SetRadiusMin()",
                      [&] { radius = RadiusMin(qint32(subjects.size()), previous, cell); });
}
