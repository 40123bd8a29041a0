// What the benchmark programs share: a temporary folder, demo companies (in a file or on a
// PostgreSQL server) and their fresh copies, the data access opened as the pellora command opens
// it, the pending reading sets as the chooser lists them, and a small direct connection for
// counting outside the add-in.

#ifndef PELLORA_BENCH_BENCH_SUPPORT_H_
#define PELLORA_BENCH_BENCH_SUPPORT_H_

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/demo_company.h"
#include "app/demo_config.h"
#include "app/demo_server.h"
#include "app/engine_data_access.h"
#include "app/program_context.h"
#include "bench/direct_connection.h"
#include "bench/pg_direct.h"
#include "bench/sqlite_direct.h"
#include "dal/definitions.h"
#include "interfaces/connection.h"
#include "platform/postgres/pg_address.h"
#include "platform/sqlite/database.h"
#include "solucao/chooser_query.h"

namespace pellora::bench {

namespace fs = std::filesystem;

constexpr unsigned kSeed = 7;

inline double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Growth from one size to the next as "12.3x", or "-" when either is missing.
inline std::string Growth(double from, double to) {
  if (from <= 0 || to <= 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.1fx", to / from);
  return text;
}

// A folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "pellora-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A company as the pellora command finds it: its configuration DIR/orudados/PICKING.<name>, and
// its database DIR/<name>.db or, with a server, the database <name> on that PostgreSQL server.
struct Company {
  fs::path dir;
  std::string name = "DEMO";
  std::string server;  // postgresql://user:password@host:port, or "" for a company file

  fs::path Database() const { return dir / (name + ".db"); }
  fs::path Configuration() const { return dir / "orudados" / ("PICKING." + name); }
};

// A demo company of `readings` pending readings: the sets of a working week, or with `kind`
// one large count (I, A) or exits read against orders (S). Made where `where` says: its folder,
// and its server and database name for a company on PostgreSQL.
inline Company CreateDemo(const Company& where, int readings,
                          std::optional<char> kind = std::nullopt) {
  fs::create_directories(where.dir);
  const app::DemoOptions options{.dir = where.dir.string(),
                                 .company = where.name,
                                 .readings = readings,
                                 .seed = kSeed,
                                 .kind = kind};
  if (where.server.empty()) {
    app::CreateDemoCompany(options);
  } else {
    app::CreateDemoCompanyOnServer(options, where.server);
  }
  return where;
}

inline Company CreateDemo(const fs::path& dir, int readings,
                          std::optional<char> kind = std::nullopt) {
  return CreateDemo(Company{dir, "DEMO", ""}, readings, kind);
}

// A direct connection to the company's database, for counting and for work done without the
// add-in.
inline std::unique_ptr<DirectConnection> OpenDirect(const Company& company) {
  if (company.server.empty()) return std::make_unique<SqliteFile>(company.Database());
  return std::make_unique<PgDirect>(company.server, company.name);
}

// A fresh copy of the company's database and configuration in `dir`: a file copy, or on the
// server a new database made from the company's as its template, which is fast.
inline Company CopyCompany(const Company& from, const fs::path& dir) {
  static int copies = 0;
  Company to{dir, from.name, from.server};
  fs::create_directories(to.Configuration().parent_path());
  if (from.server.empty()) {
    fs::copy_file(from.Database(), to.Database(), fs::copy_options::overwrite_existing);
    fs::copy_file(from.Configuration(), to.Configuration(), fs::copy_options::overwrite_existing);
    return to;
  }
  to.name = from.name + "_copy" + std::to_string(++copies);
  PgDirect(from.server, "postgres").Exec("CREATE DATABASE " + to.name + " TEMPLATE " + from.name);
  const auto address = postgres::ParsePgAddress(from.server);
  std::ofstream(to.Configuration()) << app::DemoConfigText(address->Url(), to.name);
  return to;
}

// Removes a copy made by CopyCompany.
inline void RemoveCompany(const Company& company) {
  if (!company.server.empty()) {
    PgDirect(company.server, "postgres").Exec("DROP DATABASE " + company.name + " WITH (FORCE)");
  }
  fs::remove_all(company.dir);
}

// The company's data access, opened as the pellora command opens it, on the engine its server
// selects, and installed as the add-in's shared one.
inline DataAccessPtr OpenCompany(const Company& company) {
  DataAccessPtr data_access = std::make_shared<app::EngineDataAccess>(sqlite::kDefaultBusyTimeout);
  const std::string source = company.server.empty() ? company.dir.string() : company.server;
  if (!data_access->OpenConnection(
          "Provider=MSDataShape;Data Provider=SQLOLEDB;Data Source=" + source +
          ";Initial Catalog=" + company.name + ";Integrated Security=SSPI;")) {
    throw std::runtime_error("cannot open company " + company.name);
  }
  DataAccessSet(data_access);
  return data_access;
}

// One pending reading set as the chooser lists it.
struct ReadingSet {
  std::string terminal;
  std::string sync;
  std::string third_party;
  std::string origin;  // "TYPE-SERIES-NUMBER-YEAR" of the original document, or ""
};

inline std::string FieldText(Recordset& rows, const char* name) {
  const Variant value = rows[name].Value();
  return value.IsString() ? value.AsString() : "";
}

// The pending sets of a movement code with the third-party kind its operation passes, each
// set once (the chooser lists a set again per different third party or original document).
inline std::vector<ReadingSet> PendingSets(DataAccess& data_access, const std::string& code,
                                           int16_t third_party_kind) {
  std::shared_ptr<Connection> connection;
  data_access.GetConnection(connection);
  RecordsetPtr rows =
      connection->Execute(ChooserSql("", ChooserMovementFilter(code), third_party_kind));
  std::vector<ReadingSet> sets;
  std::set<std::string> seen;
  for (; !rows->Eof(); rows->MoveNext()) {
    const std::string id = FieldText(*rows, "Id");  // "TERMINAL|SYNC"
    if (!seen.insert(id).second) continue;
    const size_t bar = id.find('|');
    sets.push_back(ReadingSet{id.substr(0, bar), id.substr(bar + 1), FieldText(*rows, "Terceiro"),
                              FieldText(*rows, "Doc. Origem")});
  }
  return sets;
}

// The chosen sets as the add-in takes them: two arrays filled from element 1.
struct SetArrays {
  std::vector<std::string> terminals{""};
  std::vector<std::string> syncs{""};
  size_t size() const { return terminals.size() - 1; }
};

inline SetArrays Arrays(const std::vector<ReadingSet>& sets) {
  SetArrays arrays;
  for (const ReadingSet& set : sets) {
    arrays.terminals.push_back(set.terminal);
    arrays.syncs.push_back(set.sync);
  }
  return arrays;
}

inline std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return quoted + "'";
}

// The readings of the chosen sets as the loaders select them: terminal in the list of terminals
// and synchronisation in the list of synchronisations.
inline std::string SetsCondition(const SetArrays& sets) {
  std::string terminals, syncs;
  for (size_t i = 1; i <= sets.size(); ++i) {
    terminals += (i > 1 ? "," : "") + Quoted(sets.terminals[i]);
    syncs += (i > 1 ? "," : "") + Quoted(sets.syncs[i]);
  }
  return "TerminalId IN (" + terminals + ") AND DataSync IN (" + syncs + ")";
}

// The sets whose synchronisation no other terminal's pending set shares. The loaders take the
// readings of every terminal of the list with every synchronisation of the list, so a shared
// synchronisation would bring readings of sets not chosen (of other kinds) into the import.
inline std::vector<ReadingSet> WithOwnSync(const std::vector<ReadingSet>& sets,
                                           const Company& company) {
  std::set<std::string> shared;
  const std::unique_ptr<DirectStatement> syncs = OpenDirect(company)->Prepare(
      "SELECT DataSync FROM oru_ARM_Picking_Movimentos WHERE Estado = 0 "
      "GROUP BY DataSync HAVING COUNT(DISTINCT TerminalId) > 1");
  while (syncs->Step()) shared.insert(syncs->Text(0));
  std::vector<ReadingSet> kept;
  for (const ReadingSet& set : sets) {
    if (!shared.count(set.sync)) kept.push_back(set);
  }
  return kept;
}

inline long long ReadingsInState(DirectConnection& db, const SetArrays& sets, int state) {
  return db.Integer("SELECT COUNT(*) FROM oru_ARM_Picking_Movimentos WHERE " + SetsCondition(sets) +
                    " AND Estado = " + std::to_string(state));
}

}  // namespace pellora::bench

#endif  // PELLORA_BENCH_BENCH_SUPPORT_H_
