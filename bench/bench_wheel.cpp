// The chart wheel painted as a window on a screen of scale 2 paints it: a full chart (eleven bodies, the angles,
// Placidus houses, six bodies within 8 degrees) into a 600 x 600 area of an image of device pixel ratio 2.
#include "ephemeris/precise/HouseCusps.h"
#include "wheel/WheelPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

WheelChart fullChart() {
    const std::vector<std::pair<const char*, double>> bodies = {{"☉", 123.4}, {"☽", 300.5}, {"☿", 125.1}, {"♀", 126.0},
                                                                {"♂", 127.9}, {"♃", 129.5}, {"♄", 131.0}, {"♅", 45.2},
                                                                {"♆", 270.1}, {"♇", 210.7}, {"☊", 89.9}};
    WheelChart chart;
    for (const auto& [glyph, longitude] : bodies)
        chart.Points.push_back({glyph, glyph, longitude, int(std::floor(longitude)) + 1});
    const HouseCusps houses = houseCusps(HouseSystem::Placidus, 40.0, 51.5, 23.44);
    chart.Ascendant = WheelPoint{"Ascendant", "AC", houses.Cusps[0], int(houses.Cusps[0]) + 1};
    chart.Midheaven = WheelPoint{"Midheaven", "MC", houses.Cusps[9], int(houses.Cusps[9]) + 1};
    chart.Cusps = houses.Cusps;
    chart.CentreLines = {"Placidus houses"};
    return chart;
}

void WheelPaint(benchmark::State& state) {
    const WheelChart chart = fullChart();
    QImage image(1200, 1200, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2.0);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        paintWheel(painter, QRectF(0, 0, 600, 600), chart);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(WheelPaint)->Unit(benchmark::kMillisecond)->Repetitions(10)->MinTime(0.2);

}  // namespace

int main(int argc, char** argv) {
    // The fonts come from the GUI application's font database (on the offscreen platform under the harness).
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
