// Companies on the server worked by the `pellora` commands: the demo creates one there, every
// other command reaches it through its configuration file, and it reads as the file demo does;
// beside the host's other writers; and with the server failing the operator.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "tests/app/pellora_process.h"
#include "tests/company_database.h"
#include "tests/company_snapshot.h"
#include "tests/plain_number.h"
#include "tests/postgres/pg_rows.h"
#include "tests/temp_folder.h"

namespace pellora::testing {

// A test whose `pellora` commands work companies of the program's cluster from the test's folder,
// with the cluster's password in PGPASSWORD; its `companies` are dropped afterwards.
class ServerCompanyTest : public ::testing::Test {
 protected:
  explicit ServerCompanyTest(std::vector<std::string> companies)
      : companies_(std::move(companies)) {}
  void SetUp() override { setenv("PGPASSWORD", PostgresCluster::kPassword, 1); }
  void TearDown() override {
    unsetenv("PGPASSWORD");  // the other tests of the program give it where they need it
    for (const std::string& company : companies_) SharedCluster().DropDatabase(company);
  }

  // The options that name `company`, configured in folder `dir` of the test's folder.
  std::string Options(const std::string& company, const std::string& dir = ".") const {
    return "--dir '" + folder_.File(dir) + "' --company " + company + " ";
  }
  // The address of the cluster listening on `port` for `user` (with ":password" after it).
  static std::string Address(const std::string& user = PostgresCluster::kUser,
                             int port = SharedCluster().port()) {
    return "postgresql://" + user + "@127.0.0.1:" + std::to_string(port);
  }

  TempFolder folder_;

 private:
  std::vector<std::string> companies_;
};

// Runs `sql` on `connection`, expecting no rows back.
inline void PgRun(PGconn* connection, const std::string& sql) {
  PGresult* result = PQexec(connection, sql.c_str());
  EXPECT_EQ(PQresultStatus(result), PGRES_COMMAND_OK) << sql << PQerrorMessage(connection);
  PQclear(result);
}

// What a test does to an import caught in the middle of its transaction: `holder` holds every
// reading locked, `watcher` saw the import's server process `pid` wait for them.
using Interruption = std::function<void(PGconn* holder, PGconn* watcher, const std::string& pid)>;

// Runs `pellora ARGS` while a transaction of this test holds every reading of company `database`
// (of the cluster listening on `port`) locked, and `interrupt`s it once its import waits to mark
// them: in the middle of its transaction, its documents written and its stock rows locked. The
// holder never gives way to the server's deadlock check first: when its wait closes a cycle, the
// import is the one refused.
inline app::Outcome Interrupted(const std::string& args, const std::string& database,
                                const Interruption& interrupt, int port = SharedCluster().port()) {
  PGconn* holder = PgConnect(database, port);
  PGconn* watcher = PgConnect(database, port);
  PgRun(holder, "SET deadlock_timeout = '1min'");
  PgRun(holder, "BEGIN");
  PgRowsOf(holder, "SELECT 1 FROM oru_ARM_Picking_Movimentos FOR UPDATE");
  std::future<app::Outcome> run =
      std::async(std::launch::async, [&] { return app::Pellora(args); });
  std::vector<std::string> waiting;
  for (int tries = 0; tries < 3000 && waiting.empty(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    waiting = PgRowsOf(watcher,
                       "SELECT pid FROM pg_stat_activity WHERE application_name = "
                       "'Pellora' AND wait_event_type = 'Lock'");
  }
  EXPECT_FALSE(waiting.empty()) << "the command never waited for the readings";
  if (!waiting.empty()) interrupt(holder, watcher, waiting.front());
  app::Outcome outcome = run.get();
  PQfinish(watcher);
  PQfinish(holder);
  return outcome;
}

}  // namespace pellora::testing

namespace pellora::app {
namespace {

using testing::PostgresCluster;
using Texts = std::vector<std::string>;

// A value as both engines hold it: numbers to four decimals (money keeps four on the server, as
// on SQL Server, where the file keeps what was computed), dates with their time.
std::string PlainCell(std::string cell) {
  static const std::regex kNumber(R"(-?\d+(\.\d+)?)");
  static const std::regex kDay(R"(\d{4}-\d{2}-\d{2})");
  if (std::regex_match(cell, kDay)) return cell + " 00:00:00";
  if (!std::regex_match(cell, kNumber)) return cell;
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", std::stod(cell));
  std::string plain = text;
  plain.erase(plain.find_last_not_of('0') + 1);
  if (plain.back() == '.') plain.pop_back();
  return plain == "-0" ? "0" : plain;
}

// Each row's cells as PlainCell gives them.
Texts PlainRows(Texts rows) {
  for (std::string& row : rows) row = testing::PlainRow(row, PlainCell);
  return rows;
}

// The columns that number rows, which each engine counts on its own.
const std::set<std::string> kRowNumberColumns = {"id", "idlindoc"};

// Company codes name databases of the shared cluster: kept in lower case, as its admin folds them.
constexpr char kCompany[] = "pgdemo";

// Every row of every table of the company but the moments work was done, table by table, the
// rows of each sorted: what two runs of the same work leave alike on either engine. The tables
// and columns are the server's; `rows` reads the company of one engine, each cell plain.
Texts Snapshot(const std::function<Texts(const std::string&)>& rows, bool on_server) {
  std::map<std::string, std::string> columns;  // the select list of each table
  PGconn* connection = testing::PgConnect(kCompany);
  for (const testing::PgColumn& column : testing::PgColumns(connection)) {
    if (testing::kMomentColumns.count(column.name) || kRowNumberColumns.count(column.name)) {
      continue;
    }
    const std::string binary =
        on_server ? "encode(" + column.name + ", 'hex')" : "lower(hex(" + column.name + "))";
    columns[column.table] += (columns[column.table].empty() ? "" : ", ") +
                             (column.type == "bytea" ? binary : column.name);
  }
  PQfinish(connection);
  Texts snapshot;
  for (const auto& [table, list] : columns) {
    snapshot.push_back(table);
    Texts table_rows = rows("SELECT " + list + " FROM " + table);
    std::sort(table_rows.begin(), table_rows.end());
    snapshot.insert(snapshot.end(), table_rows.begin(), table_rows.end());
  }
  return snapshot;
}

// The company on the server is configured in the folder "servidor"; the same company as a file
// lies in "ficheiros".
class CompanyOnTheServer : public testing::ServerCompanyTest {
 protected:
  CompanyOnTheServer() : ServerCompanyTest({kCompany}) {}
  std::string Options(const std::string& dir) const {
    return ServerCompanyTest::Options(kCompany, dir);
  }
  Outcome OnServer(const std::string& args) const { return Pellora(Options("servidor") + args); }
  Outcome OnFile(const std::string& args) const { return Pellora(Options("ficheiros") + args); }
  std::string Configuration() const {
    return testing::TempFolder::Read(folder_.File("servidor/orudados/PICKING.") + kCompany);
  }

  // The rows of `sql` on the server's company and on the company file of `dir`, each as PlainRow
  // gives it.
  Texts OnServerRows(const std::string& sql) const {
    return PlainRows(testing::PgRows(kCompany, sql));
  }
  Texts OnFileRows(const std::string& sql, const std::string& dir = "ficheiros") const {
    return PlainRows(testing::RowsOnFile(folder_.File(dir) + "/" + kCompany + ".db", sql));
  }
};

TEST_F(CompanyOnTheServer, TheDemoOnTheServerReadsAndImportsAsTheFileDemo) {
  ASSERT_EQ(OnServer("demo --readings 120 --server " + Address()).status, 0);
  ASSERT_EQ(OnFile("demo --readings 120").status, 0);
  EXPECT_NE(Configuration().find("Servidor=" + Address() + "\n"), std::string::npos)
      << Configuration();
  // The listings and the host's operations reach the company through its configuration file.
  for (const char* command : {"sets --kind I", "sets --kind A", "sets --kind T", "sets --kind E",
                              "sets --kind S", "op 2000 --button sair", "op 2006 --pick-all"}) {
    const Outcome on_server = OnServer(command);
    EXPECT_EQ(on_server.status, 0) << on_server.out;
    EXPECT_EQ(on_server.out, OnFile(command).out) << command;
  }
  // A company on a server has no folder of its own: the orders report's page goes beside its
  // configuration.
  const std::string page = folder_.File("servidor/relatorios/oru_BC_Encomendas.html");
  const Outcome report = OnServer("op 2001");
  EXPECT_NE(report.out.find("Relatório: " + page + "\n"), std::string::npos) << report.out;
  EXPECT_TRUE(std::filesystem::exists(page));

  // Every pending set of three kinds, imported on both: the same documents, the same refusals.
  int documents = 0;
  for (const auto& [kind, operation] :
       {std::pair{"I", "inventario"}, std::pair{"A", "acerto"}, std::pair{"T", "transferencia"}}) {
    for (const std::string& set : PendingSets(Options("ficheiros"), kind)) {
      const std::string import = std::string("import --kind ") + operation + " --set '" + set + "'";
      const Outcome on_file = OnFile(import), on_server = OnServer(import);
      EXPECT_EQ(std::tie(on_server.status, on_server.out), std::tie(on_file.status, on_file.out))
          << import;
      documents += on_server.status == 0 ? 1 : 0;
    }
    EXPECT_EQ(OnServer(std::string("sets --kind ") + kind).out,
              OnFile(std::string("sets --kind ") + kind).out);
  }
  EXPECT_GE(documents, 2);
  // One sale of every exit set read against an order: the readings, in their orders' line
  // order, tie across the orders.
  std::string sale = "import --kind venda --doc-type FA --series 1";
  std::istringstream exits(OnFile("sets --kind S").out);
  for (std::string line; std::getline(exits, line);) {
    if (line.rfind("Id\t", 0) != 0 && line.back() != '\t') {
      sale += " --set '" + line.substr(0, line.find('\t')) + "'";
    }
  }
  const Outcome sold_on_file = OnFile(sale), sold_on_server = OnServer(sale);
  EXPECT_EQ(std::tie(sold_on_server.status, sold_on_server.out),
            std::tie(sold_on_file.status, sold_on_file.out));
  EXPECT_EQ(sold_on_file.status, 0) << sale << "\n" << sold_on_file.out;

  // Row by row, the company on the server is the company in the file.
  const Texts on_server = Snapshot([&](const std::string& sql) { return OnServerRows(sql); }, true);
  EXPECT_GT(on_server.size(), 500u);
  EXPECT_EQ(on_server, Snapshot([&](const std::string& sql) { return OnFileRows(sql); }, false));
}

// Each takes the company's write lock before it reads the readings, so the second reads the
// first's work: the set they share goes into the first one's documents only, and the company is
// left as when the two run one after the other on a file company, in one order or the other.
TEST_F(CompanyOnTheServer, TwoWorkstationsImportingOverlappingSetsImportEachReadingOnce) {
  ASSERT_EQ(OnServer("demo --readings 300 --server " + Address()).status, 0);
  const std::vector<std::string> sets = PendingSets(Options("servidor"), "A");
  ASSERT_GE(sets.size(), 3u);
  const std::string first = "import --kind acerto --set '" + sets[0] + "' --set '" + sets[1] + "'";
  const std::string second = "import --kind acerto --set '" + sets[1] + "' --set '" + sets[2] + "'";
  auto one = std::async(std::launch::async, [&] { return OnServer(first); });
  auto other = std::async(std::launch::async, [&] { return OnServer(second); });
  for (const Outcome& outcome : {one.get(), other.get()}) {
    EXPECT_EQ(outcome.status, 0) << outcome.out;
  }
  EXPECT_EQ(PendingSets(Options("servidor"), "A"),
            std::vector<std::string>(sets.begin() + 3, sets.end()));

  const std::string lines =
      "SELECT TPDOCUM, COUNT(*), SUM(QUANT) FROM DOCGCLIN "
      "WHERE TPDOCUM IN ('QBR', 'SBR') GROUP BY TPDOCUM ORDER BY TPDOCUM";
  std::vector<Texts> on_files;
  for (const auto& [a, b] : {std::pair{first, second}, std::pair{second, first}}) {
    const std::string dir = "ficheiros-" + std::to_string(on_files.size());
    for (const std::string& command : {std::string("demo --readings 300"), a, b}) {
      ASSERT_EQ(Pellora(Options(dir) + command).status, 0) << command;
    }
    on_files.push_back(OnFileRows(lines, dir));
  }
  const Texts on_server = OnServerRows(lines);
  EXPECT_TRUE(on_server == on_files[0] || on_server == on_files[1])
      << ::testing::PrintToString(on_server) << "\n"
      << ::testing::PrintToString(on_files);
}

TEST_F(CompanyOnTheServer, ThePasswordIsNeverWrittenOrShown) {
  const std::string password = PostgresCluster::kPassword;
  unsetenv("PGPASSWORD");
  const std::string demo = "demo --readings 10 --server " +
                           Address(std::string(PostgresCluster::kUser) + ":" + password);
  const Outcome created = OnServer(demo);
  ASSERT_EQ(created.status, 0) << created.out;
  const Outcome again = OnServer(demo);
  EXPECT_NE(again.status, 0);
  EXPECT_NE(again.out.find("já existe"), std::string::npos) << again.out;
  for (const std::string& shown : {created.out, again.out, Configuration()}) {
    EXPECT_EQ(shown.find(password), std::string::npos) << shown;
  }
  // Without the password the company cannot be opened, and the message says where it lies.
  const Outcome refused = OnServer("sets");
  EXPECT_EQ(refused.status, 2) << refused.out;
  EXPECT_NE(refused.out.find("127.0.0.1"), std::string::npos) << refused.out;
}

// While a command runs, the process list shows its arguments: a password given in the server's
// address is no longer there once the program has read them.
TEST_F(CompanyOnTheServer, APasswordInTheAddressIsHiddenFromTheProcessList) {
  // A server that takes the connection and never answers keeps the command waiting, so the test
  // can wait for a loaded machine to start it.
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(listener, 4), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const std::string server =
      "postgresql://pellora:Muito-Secreta@127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  const std::string dir = folder_.File("servidor");

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    execl(PELLORA_BINARY, PELLORA_BINARY, "--dir", dir.c_str(), "--company", kCompany, "demo",
          "--server", server.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string shown;
  for (int tries = 0; tries < 2000 && shown.find('*') == std::string::npos; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream cmdline("/proc/" + std::to_string(child) + "/cmdline");
    shown.assign(std::istreambuf_iterator<char>(cmdline), std::istreambuf_iterator<char>());
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(listener);
  EXPECT_NE(shown.find("postgresql://pellora:*************@127.0.0.1:"), std::string::npos)
      << shown;
  EXPECT_EQ(shown.find("Muito-Secreta"), std::string::npos) << shown;
}

// A shared company of the server beside the host's other writers: a sales desk that changes the
// stock rows an import moves is waited for, a deadlock runs the import again whole, and the stock
// ends as before plus every writer's change plus the document's, never one change lost.
using Stock = std::map<std::string, std::string>;  // "ARTIGO|ARMAZEM" -> EXISTENC, as a number

constexpr const char* kCompanies[] = {"pgescritor", "pgsozinho"};

Stock StockOf(const std::string& company) {
  Stock stock;
  for (const std::string& row :
       testing::PgRows(company, "SELECT ARTIGO || '|' || ARMAZEM, EXISTENC FROM ARTARM")) {
    stock[row.substr(0, row.rfind('|'))] =
        std::to_string(std::stod(row.substr(row.rfind('|') + 1)));
  }
  return stock;
}

// Two identical demo companies of transfers: the import runs alone on the second, beside other
// writers on the first, and the first must end as the second plus what the others added.
class OtherWriters : public testing::ServerCompanyTest {
 protected:
  OtherWriters() : ServerCompanyTest({kCompanies[0], kCompanies[1]}) {}
  void SetUp() override {
    ServerCompanyTest::SetUp();
    for (const char* company : kCompanies) {
      ASSERT_EQ(
          Pellora(Options(company) + "demo --readings 200 --kind T --server " + Address()).status,
          0);
    }
    import_ = "import --kind transferencia --set '" +
              PendingSets(Options(kCompanies[1]), "T").front() + "'";
    const Stock before = StockOf(kCompanies[1]);
    ASSERT_EQ(Pellora(Options(kCompanies[1]) + import_).status, 0);
    alone_ = StockOf(kCompanies[1]);
    for (const auto& [row, quantity] : alone_) {
      if (before.at(row) != quantity) moved_ = row;
    }
    ASSERT_FALSE(moved_.empty());
    const size_t bar = moved_.find('|');
    add_one_ = "UPDATE ARTARM SET EXISTENC = EXISTENC + 1 WHERE ARTIGO = '" +
               moved_.substr(0, bar) + "' AND ARMAZEM = '" + moved_.substr(bar + 1) + "'";
  }
  // The import's stock with `added` more units on the row it moves.
  Stock AloneWith(int added) const {
    Stock expected = alone_;
    expected[moved_] = std::to_string(std::stod(expected[moved_]) + added);
    return expected;
  }

  std::string import_;
  Stock alone_;
  std::string moved_;    // a row of ARTARM the import moves
  std::string add_one_;  // adds a unit to that row
};

TEST_F(OtherWriters, ASalesDeskChangingTheStockRowsIsWaitedFor) {
  std::atomic<bool> stop = false;
  int added = 0;
  std::thread desk([&] {
    PGconn* connection = testing::PgConnect(kCompanies[0]);
    while (!stop) {
      PGresult* result = PQexec(connection, add_one_.c_str());
      if (PQresultStatus(result) == PGRES_COMMAND_OK) ++added;
      PQclear(result);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    PQfinish(connection);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const Outcome run = Pellora(Options(kCompanies[0]) + import_);
  stop = true;
  desk.join();
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_GT(added, 0);
  EXPECT_EQ(StockOf(kCompanies[0]), AloneWith(added));
}

// The desk locks a stock row the import has moved while the import waits for it: the server
// refuses the import, which runs again once the desk is done.
TEST_F(OtherWriters, ADeadlockRunsTheImportAgainWhole) {
  const Outcome run = testing::Interrupted(Options(kCompanies[0]) + import_, kCompanies[0],
                                           [&](PGconn* holder, PGconn*, const std::string&) {
                                             testing::PgRun(holder, add_one_);
                                             testing::PgRun(holder, "COMMIT");
                                           });
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(StockOf(kCompanies[0]), AloneWith(1));
  EXPECT_EQ(testing::PgRows(kCompanies[0], "SELECT COUNT(*) FROM DOCGCCAB"),
            testing::PgRows(kCompanies[1], "SELECT COUNT(*) FROM DOCGCCAB"));
}

// The server failing the operator: down, full, refusing the user or a right, gone in the middle
// of an import. Each cause is told in Portuguese with what to do, with its exit status; the
// server's own words only with --verbose; the company is left whole.
constexpr char kFailing[] = "pgfalhas";
constexpr char kLostMidImport[] =
    "A ligação ao servidor perdeu-se a meio da importação; nada foi gravado. Repita a "
    "importação.\n";

class ServerFailures : public testing::ServerCompanyTest {
 protected:
  ServerFailures() : ServerCompanyTest({kFailing}) {}
  void SetUp() override {
    ServerCompanyTest::SetUp();
    port_ = testing::SharedCluster().port();
    ASSERT_EQ(Pellora(Options(kFailing) + "demo --server " + Address()).status, 0);
    PGconn* admin = testing::PgConnect(kFailing);
    for (const char* role : {"leitor", "cheio"}) {
      testing::PgRun(admin, std::string("DO $$ BEGIN CREATE ROLE ") + role + " LOGIN PASSWORD '" +
                                PostgresCluster::kPassword +
                                "'; EXCEPTION WHEN duplicate_object THEN NULL; END $$");
    }
    testing::PgRun(admin, "ALTER ROLE cheio CONNECTION LIMIT 0");
    testing::PgRun(admin, "GRANT SELECT ON ALL TABLES IN SCHEMA public TO leitor");
    PQfinish(admin);
    // Companies whose configuration names the same database in another way; nothing listens
    // on port 1 of the loopback.
    Configure("PARADO", "Servidor=" + Address(PostgresCluster::kUser, 1));
    Configure("SEMBASE", "BaseDados=nada password=Outra-77");
    Configure("LEITOR", "Servidor=" + Address("leitor", port_));
    Configure("CHEIO", "Servidor=" + Address("cheio", port_));
    const std::vector<std::string> sets = PendingSets(Options(kFailing), "I");
    ASSERT_FALSE(sets.empty());
    set_ = sets.front();
  }
  // PICKING.<company>: the demo's configuration with `line` in place of its key's.
  void Configure(const std::string& company, const std::string& line) const {
    std::string text =
        testing::TempFolder::Read(folder_.File(std::string("orudados/PICKING.") + kFailing));
    const std::string key = line.substr(0, line.find('=') + 1);
    text = std::regex_replace(text, std::regex("\n" + key + "[^\n]*"), "\n" + line);
    text = std::regex_replace(text, std::regex("Empresa=[^\n]*"), "Empresa=" + company);
    testing::TempFolder::Write(folder_.File("orudados/PICKING." + company), text);
  }
  std::vector<std::string> Pending() const {
    return testing::PgRows(kFailing,
                           "SELECT COUNT(*) FROM oru_ARM_Picking_Movimentos WHERE Estado = 0");
  }

  int port_ = 0;
  std::string set_;
};

TEST_F(ServerFailures, EachCauseIsToldWithWhatToDo) {
  const std::string server = "127.0.0.1:" + std::to_string(port_);
  const std::string pellora = std::string(" ") + PELLORA_BINARY + " ";
  // Each run: the command line (an environment, the program, its options and command), its exit
  // status and what it says.
  const std::vector<std::tuple<std::string, int, std::string>> cases = {
      {pellora + Options("PARADO") + "sets", 1,
       "O servidor 127.0.0.1:1 não responde: verifique se está a funcionar"},
      {pellora + Options("SEMBASE") + "sets", 2,
       "A base de dados nada password=Outra-77 não existe no servidor " + server},
      {pellora + Options("CHEIO") + "sets", 1,
       "O servidor " + server + " tem todas as ligações ocupadas"},
      {"PGPASSWORD=Errada-91x" + pellora + Options(kFailing) + "sets", 2,
       "O servidor " + server + " recusou o utilizador pellora ou a sua palavra-passe"},
      {pellora + Options("LEITOR") + "import --kind inventario --set '" + set_ + "'", 1,
       "O utilizador leitor não tem, na base de dados pgfalhas do servidor " + server +
           ", as permissões de que este trabalho precisa: peça-as ao administrador do servidor."},
      {pellora + Options("NOVA") + "--dir '" + folder_.File("nova") + "' demo --server " +
           Address("leitor", port_),
       1, "O utilizador leitor não tem, na base de dados postgres do servidor " + server},
      // The server's own words come with --verbose only.
      {"PGPASSWORD=Errada-91x" + pellora + "--verbose " + Options(kFailing) + "sets", 2,
       "Pormenor técnico: connection to server at"},
  };
  const std::vector<std::string> pending = Pending();
  for (const auto& [line, status, says] : cases) {
    const Outcome run = RunShell(line);
    EXPECT_EQ(run.status, status) << line << "\n" << run.out;
    EXPECT_NE(run.out.find(says), std::string::npos) << line << "\n" << run.out;
    EXPECT_EQ(run.out.find("NOTICE"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Errada-91x"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Pormenor") != std::string::npos,
              line.find("--verbose") != std::string::npos)
        << run.out;
  }
  EXPECT_EQ(Pending(), pending);
  EXPECT_FALSE(std::filesystem::exists(folder_.File("nova")));  // no empty folders left behind
}

// The import's session ended by the server's administrator, and the server stopped.
TEST_F(ServerFailures, AnImportCutOffInTheMiddleSavesNothing) {
  testing::PostgresCluster stopping;
  const std::string options = Options("pgparado", "parado");
  ASSERT_EQ(
      Pellora(options + "demo --server " + Address(PostgresCluster::kUser, stopping.port())).status,
      0);
  const std::vector<std::string> pending = Pending();
  const std::vector<Outcome> runs = {
      testing::Interrupted(Options(kFailing) + "import --kind inventario --set '" + set_ + "'",
                           kFailing,
                           [](PGconn*, PGconn* watcher, const std::string& pid) {
                             testing::PgRowsOf(watcher, "SELECT pg_terminate_backend(" + pid + ")");
                           }),
      testing::Interrupted(
          options + "import --kind inventario --set '" + PendingSets(options, "I").front() + "'",
          "pgparado", [&](PGconn*, PGconn*, const std::string&) { stopping.Stop(); },
          stopping.port())};
  for (const Outcome& run : runs) {
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_EQ(run.out, kLostMidImport);
  }
  EXPECT_EQ(Pending(), pending);
}

// A workstation stopped in the middle of its import (a hung program) lets the company go once it
// has been silent for its TempoSemResposta: another one imports the same set, and the stopped
// one, resumed, says its work was lost.
TEST_F(ServerFailures, AStoppedWorkstationLetsTheCompanyGo) {
  Configure("LENTO", "BaseDados=" + std::string(kFailing) + "\nTempoSemResposta=2");
  const std::string import = "import --kind inventario --set '" + set_ + "'";
  const auto signal_workstation = [](const std::string& signal) {
    // The bracket keeps the pattern from matching the shell that runs pkill.
    return std::system(("pkill -" + signal + " -f -- '[-]-company LENTO import'").c_str());
  };
  const std::vector<std::string> documents =
      testing::PgRows(kFailing, "SELECT COUNT(*) + 1 FROM DOCGCCAB");
  Outcome other;
  const Outcome resumed = testing::Interrupted(
      Options("LENTO") + import, kFailing, [&](PGconn* holder, PGconn*, const std::string&) {
        EXPECT_EQ(signal_workstation("STOP"), 0);
        testing::PgRun(holder, "ROLLBACK");
        other = Pellora("--busy-timeout 20 " + Options(kFailing) + import);
        signal_workstation("CONT");
      });
  EXPECT_EQ(other.status, 0) << other.out;
  EXPECT_EQ(resumed.status, 1) << resumed.out;
  EXPECT_EQ(resumed.out, kLostMidImport);
  EXPECT_EQ(testing::PgRows(kFailing, "SELECT COUNT(*) FROM DOCGCCAB"), documents);
}

}  // namespace
}  // namespace pellora::app
