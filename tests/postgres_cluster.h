#ifndef PELLORA_TESTS_POSTGRES_CLUSTER_H_
#define PELLORA_TESTS_POSTGRES_CLUSTER_H_

#include <libpq-fe.h>
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace pellora::testing {

// A throwaway PostgreSQL server for tests and benchmarks: a fresh cluster in a temporary folder,
// listening on a free loopback port (its unix socket in that folder too), removed with everything
// in it when it stops. As root, the server runs as "nobody": PostgreSQL refuses to run as root. It
// dies with the process that started it even when that crashes.
class PostgresCluster {
 public:
  PostgresCluster();
  ~PostgresCluster();
  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  int port() const { return port_; }
  // The superuser, who logs in over TCP with this password.
  static constexpr const char* kUser = "pellora";
  static constexpr const char* kPassword = "Cluster-de-teste-7";
  // "postgresql://pellora:...@127.0.0.1:port".
  std::string Server() const;

  // A new empty database; its name.
  std::string CreateDatabase();
  // Drops `name`, ending the sessions still connected to it.
  void DropDatabase(const std::string& name);
  // Stops the server at once, as a power cut would, and removes its files.
  void Stop();

 private:
  // Runs `sql` as the superuser on the maintenance database; raises on failure.
  void Admin(const std::string& sql);

  std::filesystem::path folder_;
  int port_ = 0;
  pid_t server_ = -1;
  PGconn* admin_ = nullptr;
  int databases_ = 0;
};

}  // namespace pellora::testing

#endif  // PELLORA_TESTS_POSTGRES_CLUSTER_H_
