#include "platform/postgres/pg_address.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/postgres/pg_connection_parameters.h"

namespace pellora::postgres {
namespace {

// Each server as whether it chooses PostgreSQL and its address as "user|password or -|host|port",
// "" when it names no PostgreSQL server.
TEST(PgAddress, ServerChoosesTheEngineAndNamesUserPasswordHostAndPort) {
  for (const auto& [server, postgres, read] :
       {std::tuple{" postgresql://vendas:p%40ss%3Aw0rd@db.empresa.pt:6432/ ", true,
                   "vendas|p@ss:w0rd|db.empresa.pt|6432"},
        {"postgresql://db.empresa.pt", true, "|-|db.empresa.pt|5432"},
        {"PostgreSQL://db.empresa.pt:6432", true, "|-|db.empresa.pt|6432"},
        {"postgres://u@db", true, "u|-|db|5432"},
        {"postgresql://vendas:@db", true, "vendas||db|5432"},
        {"postgresql://[::1]:7000", true, "|-|::1|7000"},
        {"db.empresa.pt:5432", true, "|-|db.empresa.pt|5432"},
        {"db.empresa.pt,5432", true, "|-|db.empresa.pt|5432"},
        {"SERVIDOR\\SQLEXPRESS", false, ""},
        {"db.empresa.pt,1433", false, ""},
        {"db.empresa.pt:54321", false, ""},
        {"/var/lib/pellora", false, ""},
        {"", false, ""},
        {"SERVIDOR", false, ""},
        {"postgresql://", true, ""},
        {"postgresql://u:p@", true, ""},
        {"postgresql://db:0", true, ""},
        {"postgresql://db:70000", true, ""},
        {"postgresql://db:5x", true, ""},
        {"postgresql://db:", true, ""},
        {"postgresql://u%4@db", true, ""},
        {"postgresql://db/x", true, ""},
        {"postgresql://[::1", true, ""}}) {
    EXPECT_EQ(SelectsPostgres(server), postgres) << server;
    const auto address = ParsePgAddress(server);
    EXPECT_EQ(address ? address->user + "|" + address->password.value_or("-") + "|" +
                            address->host + "|" + std::to_string(address->port)
                      : "",
              read)
        << server;
  }
}

TEST(PgAddress, PasswordNeverShownNorPutInAConnectionText) {
  const auto address = ParsePgAddress("postgresql://vendas:Segr3do@db:6432");
  ASSERT_TRUE(address);
  EXPECT_EQ(address->Display(), "vendas@db:6432");

  const ConnectionParameters parameters(*address, "EMPRESA", std::chrono::seconds(5));
  ASSERT_NE(parameters.ValueOf("password"), nullptr);
  EXPECT_STREQ(parameters.ValueOf("password"), "Segr3do");
  EXPECT_STREQ(parameters.ValueOf("dbname"), "EMPRESA");
  for (const char* const* value = parameters.values(); *value != nullptr; ++value) {
    if (std::string(*value) != "Segr3do") {
      EXPECT_EQ(std::string(*value).find("Segr3do"), std::string::npos) << *value;
    }
  }
  // Without a password, none is sent: libpq then asks PGPASSWORD and ~/.pgpass.
  const ConnectionParameters without(*ParsePgAddress("postgresql://vendas@db"), "EMPRESA",
                                     std::chrono::seconds(5));
  EXPECT_EQ(without.ValueOf("password"), nullptr);
  EXPECT_NE(std::string(without.ValueOf("options")).find("lock_timeout=5000"), std::string::npos);
}

}  // namespace
}  // namespace pellora::postgres
