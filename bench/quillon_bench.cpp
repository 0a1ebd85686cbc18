// Runs every benchmark and prints one table, or with --json one JSON object of the medians:
//   Google Benchmark runs: bench_logic (reading computation, full chart, birthplace clock, letter sum),
//   bench_atlas (place search) and bench_windows (click to result, processor time during the wait), each with
//   repetitions, their medians read from their JSON output; bench_atlas --memory for the atlas's memory and
//   --first-search, in fresh processes, for a process's first search;
//   start-up: the program (armed with QUILLON_QUIT_AFTER_FIRST_PAINT), the minimal Qt program bench_floor and
//   the fair floor (bench_floor --fair: the least a program that shows text in its own font does), started in
//   turn, each timed from just before it is spawned to its first paint;
//   peak memory: bench_memory (one reading of each kind) against both floors at their first paint;
//   the click to the astrology result over the fair floor's start-up of the same run;
//   the command line: `sabian astrology` and the bare QCoreApplication program bench_cli_floor, started in
//   turn, each timed from the spawn to its end; the processor time of `sabian places` and of
//   `sabian astrology --place` against `sabian symbol`, started in turn;
//   `sabian events` processes, by their processor time: 200 years of lunations, a year of every kind for a birth;
//   the timeline: bench_timeline (200 years of New and Full Moons, a year of every kind of event for a birth,
//   the engine's processor time);
//   saved births: bench_births (the Open Birth Data dialog with 10,000 people, in processor time; an AAF import
//   of 1,000 records to the end of its commit).
// Every child runs on the offscreen platform with a throwaway home, configuration and runtime folder, so the
// program finds its update-reminder record fresh and no other instance's lock. The runtime folder is kept in
// memory (/dev/shm) where the system has that, as a desktop session's is (/run/user/...): the program's
// instance lock is flushed to its file system when taken, which costs a wait for the disk (3-10 ms here) on a
// folder on disk but nothing in a session's runtime folder, and none of the floors takes a lock.
//   quillon_bench [--json] [--rounds N]
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Child {
    long long spawnedNs = 0;  // steady clock just before the spawn
    double cpuMs = 0;         // processor time the process used (user and system), in milliseconds
    int status = -1;          // exit status, or -1 when it did not end normally in time
    std::string out;
};

// The clock of the probe's report (FirstPaintProbe.h): the same steady clock for every process.
long long monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs a program with the given environment, collecting its standard output; killed after `limitSeconds`.
Child run(const QString& program, const QStringList& arguments, const std::vector<std::string>& environment,
          int limitSeconds) {
    std::vector<std::string> argStrings{program.toStdString()};
    for (const QString& a : arguments)
        argStrings.push_back(a.toStdString());
    std::vector<char*> argv;
    for (std::string& a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStrings = environment;
    std::vector<char*> envp;
    for (std::string& e : envStrings)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    Child child;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return child;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    pid_t pid = 0;
    child.spawnedNs = monotonicNs();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return child;
    }
    const long long deadline = child.spawnedNs + static_cast<long long>(limitSeconds) * 1000000000LL;
    char buffer[4096];
    while (true) {
        const long long left = deadline - monotonicNs();
        if (left <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        pollfd readable{pipeEnds[0], POLLIN, 0};
        const int ready = poll(&readable, 1, int(std::min<long long>(left / 1000000 + 1, 1000)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            continue;
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        child.out.append(buffer, std::size_t(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    child.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                  + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    if (WIFEXITED(status) && monotonicNs() < deadline)
        child.status = WEXITSTATUS(status);
    return child;
}

double median(std::vector<double> values) {
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

[[noreturn]] void fail(const QString& what) {
    std::fprintf(stderr, "quillon_bench: %s\n", qPrintable(what));
    std::exit(1);
}

// The medians of a Google Benchmark run: run name -> the median aggregate's JSON object.
QMap<QString, QJsonObject> benchmarkMedians(const QString& program, const QStringList& arguments,
                                            const std::vector<std::string>& environment) {
    const Child child = run(program, arguments + QStringList{"--benchmark_format=json"}, environment, 600);
    if (child.status != 0)
        fail(program + " failed");
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(child.out));
    QMap<QString, QJsonObject> medians;
    for (const QJsonValue& entry : json.object().value("benchmarks").toArray()) {
        const QJsonObject row = entry.toObject();
        if (row.value("aggregate_name").toString() == QLatin1String("median"))
            medians.insert(row.value("run_name").toString(), row);
    }
    return medians;
}

// The median of a benchmark by its run name, or by its name before the options Google Benchmark appends
// ("AstrologyClick" for "AstrologyClick/iterations:10/repeats:5/manual_time").
QJsonObject medianOf(const QMap<QString, QJsonObject>& medians, const QString& name) {
    if (medians.contains(name))
        return medians.value(name);
    for (auto it = medians.begin(); it != medians.end(); ++it) {
        // "LetterSum" must not stand for "LetterSum/10": an argument follows the name as a number.
        if (it.key().startsWith(name + '/') && !it.key().at(name.size() + 1).isDigit())
            return it.value();
    }
    fail("no median for " + name);
}

// A median's time in the given unit: "cpu_time" (processor time of the benchmark's thread) or "real_time".
double timeIn(const QMap<QString, QJsonObject>& medians, const QString& name, const QString& unit, const char* field) {
    const QJsonObject row = medianOf(medians, name);
    static const QMap<QString, double> perSecond{{"ns", 1e9}, {"us", 1e6}, {"ms", 1e3}, {"s", 1}};
    return row.value(QLatin1String(field)).toDouble() / perSecond.value(row.value("time_unit").toString())
           * perSecond.value(unit);
}

// "first-paint <ns> <KiB>" or "peak-memory <KiB>" from a child's output.
std::optional<std::pair<long long, long>> firstPaint(const Child& child) {
    long long ns = 0;
    long kib = 0;
    if (child.status != 0 || std::sscanf(child.out.c_str(), "first-paint %lld %ld", &ns, &kib) != 2)
        return std::nullopt;
    return std::make_pair(ns, kib);
}

std::optional<long> peakMemory(const Child& child) {
    long kib = 0;
    if (child.status != 0 || std::sscanf(child.out.c_str(), "peak-memory %ld", &kib) != 1)
        return std::nullopt;
    return kib;
}

QString fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments().mid(1);
    const bool json = args.contains("--json");
    int rounds = 15;
    if (const qsizetype i = args.indexOf("--rounds"); i >= 0) {
        bool ok = false;
        rounds = args.value(i + 1).toInt(&ok);
        if (!ok || rounds < 1)
            fail("--rounds takes a whole number from 1 up");
    }

    // The children's world: offscreen, a fixed screen, folders of their own.
    QTemporaryDir home;
    if (!home.isValid())
        fail("no temporary folder");
    for (const char* sub : {"config", "runtime", "cache", "data"})
        QDir(home.path()).mkpath(sub);
    const QFileInfo memoryFolder(QStringLiteral("/dev/shm"));
    QTemporaryDir runtimeInMemory(QStringLiteral("/dev/shm/quillon-bench-XXXXXX"));
    const QString runtime = memoryFolder.isDir() && memoryFolder.isWritable() && runtimeInMemory.isValid()
                                ? runtimeInMemory.path()
                                : home.filePath("runtime");
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (name == "HOME" || name.rfind("XDG_", 0) == 0 || name.rfind("QT_", 0) == 0 || name == "DISPLAY"
            || name == "WAYLAND_DISPLAY" || name.rfind("QUILLON_", 0) == 0)
            continue;
        environment.push_back(entry);
    }
    const std::string h = home.path().toStdString();
    environment.insert(environment.end(),
                       {"HOME=" + h, "XDG_CONFIG_HOME=" + h + "/config", "XDG_RUNTIME_DIR=" + runtime.toStdString(),
                        "XDG_CACHE_HOME=" + h + "/cache", "XDG_DATA_HOME=" + h + "/data",
                        std::string("QT_QPA_PLATFORM=offscreen:configfile=") + QUILLON_OFFSCREEN_CONFIG});
    std::vector<std::string> probed = environment;
    probed.push_back("QUILLON_QUIT_AFTER_FIRST_PAINT=1");

    if (!json)
        std::fprintf(stderr, "Computations...\n");
    const auto logic = benchmarkMedians(BENCH_LOGIC, {"--benchmark_repetitions=10", "--benchmark_min_time=0.05"},
                                        environment);
    if (!json)
        std::fprintf(stderr, "Atlas...\n");
    const auto atlas = benchmarkMedians(BENCH_ATLAS, {"--benchmark_repetitions=10", "--benchmark_min_time=0.05"},
                                        environment);
    if (!json)
        std::fprintf(stderr, "Printout...\n");
    const auto printout = benchmarkMedians(BENCH_PRINTOUT, {}, environment);
    if (!json)
        std::fprintf(stderr, "Chart wheel...\n");
    const auto wheel = benchmarkMedians(BENCH_WHEEL, {}, environment);
    std::fprintf(stderr, "Timeline...\n");
    const auto timeline = benchmarkMedians(BENCH_TIMELINE, {}, environment);
    long atlasResidentKiB = 0;
    if (const Child memory = run(BENCH_ATLAS, {"--memory"}, environment, 60);
        memory.status != 0 || std::sscanf(memory.out.c_str(), "atlas-memory %ld", &atlasResidentKiB) != 1)
        fail("bench_atlas --memory did not report the atlas's memory");
    // The first search of a process, each in a fresh one (the first round warms the system's file cache).
    std::vector<double> firstSearch;
    for (int round = 0; round <= rounds; ++round) {
        const Child first = run(BENCH_ATLAS, {"--first-search"}, environment, 60);
        long long ns = 0;
        if (first.status != 0 || std::sscanf(first.out.c_str(), "atlas-first-search %lld", &ns) != 1)
            fail("bench_atlas --first-search did not report its first search");
        if (round > 0)
            firstSearch.push_back(double(ns) / 1e6);
    }
    if (!json)
        std::fprintf(stderr, "Windows (the three-second waits take a while)...\n");
    const auto windows = benchmarkMedians(BENCH_WINDOWS, {}, environment);
    if (!json)
        std::fprintf(stderr, "Saved births...\n");
    const auto births = benchmarkMedians(BENCH_BIRTHS, {}, environment);

    if (!json)
        std::fprintf(stderr, "Start-up and memory, %d rounds...\n", rounds);
    std::vector<double> programStart, floorStart, textStart, fairStart, programMemory, floorMemory, textMemory,
        fairMemory;
    // The first round warms the caches and writes the program's first-run record; it is not counted.
    for (int round = 0; round <= rounds; ++round) {
        const Child real = run(QUILLON_PROGRAM, {}, probed, 60);
        const Child floor = run(BENCH_FLOOR, {}, probed, 60);
        const Child text = run(BENCH_FLOOR, {"--text"}, probed, 60);
        const Child fair = run(BENCH_FLOOR, {"--fair"}, probed, 60);
        const Child readings = run(BENCH_MEMORY, {}, environment, 60);
        const auto realPaint = firstPaint(real);
        const auto floorPaint = firstPaint(floor);
        const auto textPaint = firstPaint(text);
        const auto fairPaint = firstPaint(fair);
        const auto readingsPeak = peakMemory(readings);
        if (!realPaint)
            fail("the program did not report its first paint (status " + QString::number(real.status) + ")");
        if (!floorPaint || !textPaint || !fairPaint)
            fail("the floor program did not report its first paint");
        if (!readingsPeak)
            fail("bench_memory did not report its peak memory");
        if (round == 0)
            continue;
        programStart.push_back(double(realPaint->first - real.spawnedNs) / 1e6);
        floorStart.push_back(double(floorPaint->first - floor.spawnedNs) / 1e6);
        textStart.push_back(double(textPaint->first - text.spawnedNs) / 1e6);
        textMemory.push_back(double(textPaint->second));
        fairStart.push_back(double(fairPaint->first - fair.spawnedNs) / 1e6);
        fairMemory.push_back(double(fairPaint->second));
        programMemory.push_back(double(*readingsPeak));
        floorMemory.push_back(double(floorPaint->second));
    }

    // The command line: one astrology reading against the bare Qt Core program, alternated so that both see
    // the same load; each from the spawn to its end. Ten times the rounds, as each takes a few milliseconds.
    if (!json)
        std::fprintf(stderr, "Command line, %d rounds...\n", rounds * 10);
    const QStringList astrologyArguments{
        "astrology", "--name", "Ann Lee",   "--date", "1985-06-07", "--time",    "10:00", "--zone",    "27", "--dst",
        "--lon-deg", "74",     "--lon-min", "0",      "--west",     "--lat-deg", "40",    "--lat-min", "43"};
    std::vector<double> cliStart, cliFloorStart;
    for (int round = 0; round <= rounds * 10; ++round) {
        const Child sabian = run(SABIAN_PROGRAM, astrologyArguments, environment, 60);
        const long long sabianEnded = monotonicNs();
        const Child bare = run(BENCH_CLI_FLOOR, {}, environment, 60);
        const long long bareEnded = monotonicNs();
        if (sabian.status != 0 || sabian.out.empty())
            fail("sabian astrology gave no reading (status " + QString::number(sabian.status) + ")");
        if (bare.status != 0)
            fail("bench_cli_floor failed");
        if (round == 0)
            continue;
        cliStart.push_back(double(sabianEnded - sabian.spawnedNs) / 1e6);
        cliFloorStart.push_back(double(bareEnded - bare.spawnedNs) / 1e6);
    }

    // Processes that search the atlas against one that does not: `sabian places` and `sabian astrology --place`
    // against `sabian symbol`, in turn, by the processor time each used (user and system).
    if (!json)
        std::fprintf(stderr, "Atlas processes, %d rounds...\n", rounds * 4);
    const QStringList placesArguments{"places", "Springfield, USA"};
    const QStringList atPlaceArguments{"astrology", "--name", "Ann Lee", "--date",           "1943-06-01",
                                       "--time",    "12:00",  "--place", "New York, NY, USA"};
    const QStringList symbolArguments{"symbol", "123"};
    std::vector<double> placesCpu, atPlaceCpu, symbolCpu;
    for (int round = 0; round <= rounds * 4; ++round) {
        const Child places = run(SABIAN_PROGRAM, placesArguments, environment, 60);
        const Child atPlace = run(SABIAN_PROGRAM, atPlaceArguments, environment, 60);
        const Child symbol = run(SABIAN_PROGRAM, symbolArguments, environment, 60);
        if (places.status != 0 || places.out.empty() || atPlace.status != 0 || atPlace.out.empty() || symbol.status != 0
            || symbol.out.empty())
            fail("sabian places, astrology --place or symbol failed");
        if (round == 0)
            continue;
        placesCpu.push_back(places.cpuMs);
        atPlaceCpu.push_back(atPlace.cpuMs);
        symbolCpu.push_back(symbol.cpuMs);
    }

    // `sabian events` processes, by the processor time each used (user and system): 200 years of New and Full
    // Moons, and a year of every kind of event for one birth, each printed as JSON.
    if (!json)
        std::fprintf(stderr, "Timeline processes, %d rounds...\n", rounds);
    const QStringList lunationsArguments{"events",     "--from", "1900-01-01",         "--to",
                                         "2099-12-31", "--kind", "new_moon,full_moon", "--json"};
    const QStringList yearArguments{"events",  "--from",    "2026-01-01", "--to",      "2026-12-31", "--name",
                                    "Ann Lee", "--date",    "1985-06-07", "--time",    "10:00",      "--zone",
                                    "27",      "--dst",     "--lon-deg",  "74",        "--lon-min",  "0",
                                    "--west",  "--lat-deg", "40",         "--lat-min", "43",         "--json"};
    std::vector<double> lunationsCpu, yearEventsCpu;
    for (int round = 0; round <= rounds; ++round) {
        const Child lunations = run(SABIAN_PROGRAM, lunationsArguments, environment, 120);
        const Child year = run(SABIAN_PROGRAM, yearArguments, environment, 120);
        if (lunations.status != 0 || lunations.out.empty() || year.status != 0 || year.out.empty())
            fail("sabian events failed");
        if (round == 0)
            continue;
        lunationsCpu.push_back(lunations.cpuMs);
        yearEventsCpu.push_back(year.cpuMs);
    }

    // The computations run on one thread without waiting, so their processor time is their running time
    // without the share that other processes on a busy machine take.
    const char* const computation = "cpu_time";
    const double reading1900 = timeIn(logic, "AstrologyReading_Birth/1900", "us", computation);
    const double reading1950 = timeIn(logic, "AstrologyReading_Birth/1950", "us", computation);
    const double reading2000 = timeIn(logic, "AstrologyReading_Birth/2000", "us", computation);
    const double reading2050 = timeIn(logic, "AstrologyReading_Birth/2050", "us", computation);
    const double precise1900 = timeIn(logic, "PreciseReading_Birth/1900", "us", computation);
    const double precise1950 = timeIn(logic, "PreciseReading_Birth/1950", "us", computation);
    const double precise2000 = timeIn(logic, "PreciseReading_Birth/2000", "us", computation);
    const double precise2050 = timeIn(logic, "PreciseReading_Birth/2050", "us", computation);
    const double fullChart = timeIn(logic, "FullChartReading", "us", computation);
    // The twelve cusps of a house system: the slowest of the seven (Placidus' or Koch's).
    double houses = 0;
    for (int system = 0; system <= 6; ++system)
        houses = std::max(houses, timeIn(logic, "HouseCuspsOfSystem/" + QString::number(system), "us", computation));
    // A birthplace's clock: the slowest of its cases.
    double clockLookup = 0;
    for (const char* name : {"BirthplaceClockLookup/0", "BirthplaceClockLookup/1", "BirthplaceClockLookup/2"})
        clockLookup = std::max(clockLookup, timeIn(logic, name, "us", computation));
    const double letters10 = timeIn(logic, "LetterSum/10", "us", computation);
    const double letters1m = timeIn(logic, "LetterSum/1000000", "us", computation);
    // A place search's figure is its slowest query's median (bench_atlas lists queries from one match to none).
    double placeSearch = 0;
    for (auto it = atlas.begin(); it != atlas.end(); ++it)
        if (it.key().startsWith("PlaceSearch/"))
            placeSearch = std::max(placeSearch, timeIn(atlas, it.key(), "us", computation));
    const double atlasFirstSearch = median(firstSearch);
    const double atlasMemory = double(atlasResidentKiB) / 1024;
    const double placesProcess = median(placesCpu), atPlaceProcess = median(atPlaceCpu);
    const double symbolProcess = median(symbolCpu);
    const double placeProcessRatio = std::max(placesProcess, atPlaceProcess) / symbolProcess;
    const double click = timeIn(windows, "AstrologyClick", "ms", "real_time");
    const double timelineWindow = timeIn(windows, "TimelineWindow", "ms", "real_time");
    const double peopleOpen = timeIn(births, "PeopleOpen", "ms", "real_time");
    const double aafImport = timeIn(births, "AafImport/1000", "ms", "real_time");
    // Writing a file: its real time, the writes included.
    const double pdfReading = timeIn(printout, "PdfReading", "ms", "real_time");
    // Painting the wheel: processor time, as for the computations (it writes nothing).
    const double wheelPaint = timeIn(wheel, "WheelPaint", "ms", computation);
    // The timeline's engine alone (sabian events adds its start-up and output).
    const double lunations200y = timeIn(timeline, "Lunations200Years", "ms", computation);
    const double yearEvents = timeIn(timeline, "YearOfEveryKind", "ms", computation);
    const double waitCpu = medianOf(windows, "ReadingWait").value("cpu_percent").toDouble();
    const double startProgram = median(programStart), startFloor = median(floorStart);
    const double memProgram = median(programMemory), memFloor = median(floorMemory);
    const double startText = median(textStart), memText = median(textMemory);
    const double startupRatio = startProgram / startFloor;
    const double rssRatio = memProgram / memFloor;
    const double startFair = median(fairStart), memFair = median(fairMemory);
    const double startupRatioFair = startProgram / startFair;
    const double rssRatioFair = memProgram / memFair;
    const double clickRatio = click / startFair;
    const double cliProgram = median(cliStart), cliFloor = median(cliFloorStart);
    const double cliRatio = cliProgram / cliFloor;

    if (json) {
        QJsonObject figures;
        figures.insert("reading_us_1900", reading1900);
        figures.insert("reading_us_1950", reading1950);
        figures.insert("reading_us_2000", reading2000);
        figures.insert("reading_us_2050", reading2050);
        figures.insert("precise_reading_us_1900", precise1900);
        figures.insert("precise_reading_us_1950", precise1950);
        figures.insert("precise_reading_us_2000", precise2000);
        figures.insert("precise_reading_us_2050", precise2050);
        figures.insert("full_chart_reading_us", fullChart);
        figures.insert("houses_us", houses);
        figures.insert("numerology_us_1m", letters1m);
        figures.insert("place_search_us", placeSearch);
        figures.insert("clock_lookup_us", clockLookup);
        figures.insert("atlas_first_search_ms", atlasFirstSearch);
        figures.insert("place_process_ratio", placeProcessRatio);
        figures.insert("atlas_memory_mib", atlasMemory);
        figures.insert("startup_ratio", startupRatio);
        figures.insert("rss_ratio", rssRatio);
        figures.insert("wait_cpu_percent", waitCpu);
        figures.insert("astrology_click_ms", click);
        figures.insert("startup_ratio_fair", startupRatioFair);
        figures.insert("rss_ratio_fair", rssRatioFair);
        figures.insert("astrology_click_ratio", clickRatio);
        figures.insert("cli_ratio", cliRatio);
        figures.insert("people_open_ms", peopleOpen);
        figures.insert("aaf_import_per_1000_ms", aafImport);
        figures.insert("pdf_reading_ms", pdfReading);
        figures.insert("wheel_paint_ms", wheelPaint);
        figures.insert("timeline_lunations_200y_ms", lunations200y);
        figures.insert("timeline_year_events_ms", yearEvents);
        figures.insert("lunations_200y_ms", median(lunationsCpu));
        figures.insert("year_events_ms", median(yearEventsCpu));
        figures.insert("timeline_window_ms", timelineWindow);
        std::printf("%s\n", QJsonDocument(figures).toJson(QJsonDocument::Compact).constData());
        return 0;
    }

    struct Row {
        QString figure, value, goal;
        int met;  // 1 met, 0 missed, -1 no goal
    };
    auto goal = [](bool met) { return met ? 1 : 0; };
    const std::vector<Row> rows{
        {"astrology reading, birth in 1900", fixed(reading1900, 2) + " µs", "≤ 1.7 µs", goal(reading1900 <= 1.7)},
        {"astrology reading, birth in 1950", fixed(reading1950, 2) + " µs", "≤ 1.7 µs", goal(reading1950 <= 1.7)},
        {"astrology reading, birth in 2000", fixed(reading2000, 2) + " µs", "≤ 1.7 µs", goal(reading2000 <= 1.7)},
        {"astrology reading, birth in 2050", fixed(reading2050, 2) + " µs", "≤ 1.7 µs", goal(reading2050 <= 1.7)},
        {"precise reading, birth in 1900", fixed(precise1900, 2) + " µs", "≤ 25 µs", goal(precise1900 <= 25)},
        {"precise reading, birth in 1950", fixed(precise1950, 2) + " µs", "≤ 25 µs", goal(precise1950 <= 25)},
        {"precise reading, birth in 2000", fixed(precise2000, 2) + " µs", "≤ 25 µs", goal(precise2000 <= 25)},
        {"precise reading, birth in 2050", fixed(precise2050, 2) + " µs", "≤ 25 µs", goal(precise2050 <= 25)},
        {"full chart: 11 bodies and the angles", fixed(fullChart, 2) + " µs", "≤ 30 µs", goal(fullChart <= 30)},
        {"house cusps, slowest system", fixed(houses, 2) + " µs", "≤ 5 µs", goal(houses <= 5)},
        {"letter sum, 10 characters", fixed(letters10 * 1000, 1) + " ns", "", -1},
        {"letter sum, 1,000,000 characters", fixed(letters1m, 0) + " µs", "", -1},
        {"place search, slowest query", fixed(placeSearch, 1) + " µs", "≤ 1 ms", goal(placeSearch <= 1000)},
        {"atlas first search in a process", fixed(atlasFirstSearch, 2) + " ms", "≤ 5 ms", goal(atlasFirstSearch <= 5)},
        {"birthplace clock from the zone history", fixed(clockLookup, 2) + " µs", "", -1},
        {"atlas memory (resident)", fixed(atlasMemory, 1) + " MiB", "≤ 8 MiB", goal(atlasMemory <= 8)},
        {"start-up to first paint, program", fixed(startProgram, 1) + " ms", "", -1},
        {"start-up to first paint, floor", fixed(startFloor, 1) + " ms", "", -1},
        {"start-up ratio", fixed(startupRatio, 2), "≤ 1.2", goal(startupRatio <= 1.2)},
        {"  (floor with one menu, for fonts)", fixed(startText, 1) + " ms", "", -1},
        {"start-up to first paint, fair floor", fixed(startFair, 1) + " ms", "", -1},
        {"start-up ratio to the fair floor", fixed(startupRatioFair, 2), "≤ 1.15", goal(startupRatioFair <= 1.15)},
        {"peak memory after 3 readings", fixed(memProgram / 1024, 1) + " MiB", "", -1},
        {"peak memory, floor", fixed(memFloor / 1024, 1) + " MiB", "", -1},
        {"peak memory ratio", fixed(rssRatio, 2), "≤ 1.3", goal(rssRatio <= 1.3)},
        {"  (floor with one menu, for fonts)", fixed(memText / 1024, 1) + " MiB", "", -1},
        {"peak memory, fair floor", fixed(memFair / 1024, 1) + " MiB", "", -1},
        {"peak memory ratio to the fair floor", fixed(rssRatioFair, 2), "≤ 1.15", goal(rssRatioFair <= 1.15)},
        {"processor time in the 3 s wait", fixed(waitCpu, 2) + " % of a core", "≤ 2 %", goal(waitCpu <= 2)},
        {"click to astrology result painted", fixed(click, 1) + " ms", "", -1},
        {"  over the fair floor's start-up", fixed(clickRatio, 2), "≤ 0.5", goal(clickRatio <= 0.5)},
        {"sabian astrology, whole process", fixed(cliProgram, 2) + " ms", "", -1},
        {"  bare QCoreApplication program", fixed(cliFloor, 2) + " ms", "", -1},
        {"command-line ratio", fixed(cliRatio, 2), "≤ 1.1", goal(cliRatio <= 1.1)},
        {"sabian places, processor time", fixed(placesProcess, 1) + " ms", "", -1},
        {"sabian astrology --place, processor", fixed(atPlaceProcess, 1) + " ms", "", -1},
        {"sabian symbol, processor time", fixed(symbolProcess, 1) + " ms", "", -1},
        {"atlas process ratio (the larger)", fixed(placeProcessRatio, 2), "≤ 1.5", goal(placeProcessRatio <= 1.5)},
        {"Open Birth Data, 10,000 people", fixed(peopleOpen, 1) + " ms", "≤ 50 ms", goal(peopleOpen <= 50)},
        {"AAF import, per 1,000 births", fixed(aafImport, 1) + " ms", "≤ 100 ms", goal(aafImport <= 100)},
        {"astrology reading to a PDF file", fixed(pdfReading, 1) + " ms", "≤ 150 ms", goal(pdfReading <= 150)},
        {"chart wheel painted at scale 2", fixed(wheelPaint, 1) + " ms", "≤ 16 ms", goal(wheelPaint <= 16)},
        {"timeline: 200 years of lunations", fixed(lunations200y, 1) + " ms", "≤ 400 ms", goal(lunations200y <= 400)},
        {"timeline: a year of every kind", fixed(yearEvents, 1) + " ms", "≤ 150 ms", goal(yearEvents <= 150)},
        {"sabian events: 200 years of lunations", fixed(median(lunationsCpu), 1) + " ms", "≤ 400 ms",
         goal(median(lunationsCpu) <= 400)},
        {"timeline window: a year of events painted", fixed(timelineWindow, 1) + " ms", "≤ 100 ms",
         goal(timelineWindow <= 100)},
        {"sabian events: a year of every kind for a birth", fixed(median(yearEventsCpu), 1) + " ms", "≤ 150 ms",
         goal(median(yearEventsCpu) <= 150)},
    };
    std::printf("Quillon benchmarks: medians, %ld cores, %d start-up rounds\n\n", sysconf(_SC_NPROCESSORS_ONLN),
                rounds);
    std::printf("%-36s %16s   %-8s %s\n", "figure", "median", "goal", "met");
    for (const Row& row : rows) {
        // Pad by characters, not bytes: µ and ≤ take two and three bytes.
        const QString figure = row.figure.leftJustified(36);
        const QString value = row.value.rightJustified(16);
        const QString goalText = row.goal.leftJustified(8);
        std::printf("%s %s   %s %s\n", qPrintable(figure), qPrintable(value), qPrintable(goalText),
                    row.met < 0 ? ""
                    : row.met   ? "yes"
                                : "NO");
    }
    std::printf(
        "\nComputations: processor time per call. Start-up: from the spawn to the end of the first paint.\n"
        "Memory: peak resident set. All windows on the offscreen platform; the floor is a QMainWindow with\n"
        "a QMdiArea and draws no text; the fair floor adds the Fusion style, the substitute font, one menu and\n"
        "one line of text. Command line: from the spawn to the end of the process; atlas processes: processor\n"
        "time, user and system. Open Birth Data: processor time of the listing and the dialog's first paint;\n"
        "AAF import: running time, commit on disk included.\n");
    return 0;
}
