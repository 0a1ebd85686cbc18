// The floor of the command-line figure: a bare Qt Core program that makes its application object, writes one
// line and ends, as the least a Qt command-line tool does. quillon_bench starts it in turn with `sabian`.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    std::printf("%s\n", qPrintable(QCoreApplication::arguments().constFirst()));
    return 0;
}
