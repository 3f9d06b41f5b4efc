// Prints where the program would look for its front picture, as a program file placed
// anywhere would.
#include "face/AssetPath.h"

#include <cstdio>

int main()
{
    std::puts(AssetPath(QStringLiteral("\\front\\red.gif")).toUtf8().constData());
}
