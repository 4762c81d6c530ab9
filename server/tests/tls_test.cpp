/*
 * Checks key exchange, ALPN, certificate loading, port handling and shutdown of the service. Talk
 * is a small OpenSSL client: it connects through Connect, handshakes with the offers it is given,
 * sends one request and returns what was negotiated. RunServer instead starts the built program
 * through the shell, so that its exit status and standard error can be compared. Tests that reach
 * service_ call Start() first, since its ports are known only then; others call LoadTlsPair
 * directly on folders below root_.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <future>

#include "server/tests/harness.h"
#include "server/tlsfiles.h"

namespace lm3::test {
namespace {

// The caller closes the descriptor. Talk hands a -1 on to OpenSSL, whose handshake then fails and
// leaves ok false.
int Connect(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// When the handshake fails the other fields keep their defaults, so a test asserts ok before it
// reads them.
struct Handshake {
  bool ok = false;
  // Empty when the server selected no protocol.
  std::string alpn;
  std::string answer;
  int group = 0;  // of the key exchange
};

// `groups`: the key-exchange groups the client offers, the first with its key share.
Handshake Talk(int port, const std::string& protocols, const char* groups = nullptr, int maxVersion = 0) {
  Handshake h;
  // No verify mode is set, and an OpenSSL client does not check the certificate by default, so a
  // self-signed one is accepted.
  SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
  if (groups) SSL_CTX_set1_groups_list(ctx, groups);
  if (maxVersion) SSL_CTX_set_max_proto_version(ctx, maxVersion);
  // ALPN takes a list of names, each behind a length byte: "\x02h2\x08http/1.1" is 1+2+1+8 = 12
  // bytes.
  SSL_CTX_set_alpn_protos(ctx, reinterpret_cast<const unsigned char*>(protocols.data()),
                          static_cast<unsigned>(protocols.size()));
  SSL* ssl = SSL_new(ctx);
  int fd = Connect(port);
  SSL_set_fd(ssl, fd);
  if (SSL_connect(ssl) == 1) {
    h.ok = true;
    h.group = SSL_get_negotiated_group(ssl);
    const unsigned char* p = nullptr;
    unsigned n = 0;
    // The name belongs to ssl and has no terminating zero; it is copied by its length before
    // SSL_free.
    SSL_get0_alpn_selected(ssl, &p, &n);
    h.alpn.assign(reinterpret_cast<const char*>(p), n);
    // "Connection: close" lets the read loop below end: the server closes after its answer instead
    // of waiting for another request.
    std::string req = "GET /api/lmd/1/version HTTP/1.1\r\nHost: localhost\r\nOrigin: https://a.example\r\n"
                      "Connection: close\r\n\r\n";
    SSL_write(ssl, req.data(), static_cast<int>(req.size()));
    char buf[4096];
    int r;
    while ((r = SSL_read(ssl, buf, sizeof buf)) > 0) h.answer.append(buf, static_cast<size_t>(r));
  }
  // SSL_set_fd leaves the socket with the caller, so SSL_free does not close it and it is closed
  // separately.
  SSL_free(ssl);
  SSL_CTX_free(ctx);
  ::close(fd);
  return h;
}

class TlsTest : public ServerTest {};

TEST_F(TlsTest, KeyExchangeTakesX25519WhereTheClientOffersIt) {
  Start();
  struct Case {
    const char* groups;
    int maxVersion;
    int want;
  };
  // X25519 comes last in the first two lists, so it wins by the server's choice, not by the
  // client's order; under TLS 1.3 the server has to ask for a second key share. The other rows
  // show P-256 preferred to P-384, and P-384 still taken when it is the sole offer.
  const Case cases[] = {
      {"P-384:P-521:P-256:X25519", 0, NID_X25519},
      {"P-384:P-521:P-256:X25519", TLS1_2_VERSION, NID_X25519},
      {"P-384:P-256", 0, NID_X9_62_prime256v1},
      {"P-384", 0, NID_secp384r1},
  };
  const std::string http11("\x08http/1.1", 9);
  for (const auto& c : cases) {
    Handshake h = Talk(service_->tlsPort(), http11, c.groups, c.maxVersion);
    ASSERT_TRUE(h.ok) << c.groups;
    EXPECT_EQ(c.want, h.group) << c.groups << " " << c.maxVersion << ": " << OBJ_nid2sn(h.group);
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    EXPECT_EQ(0u, h.answer.rfind("HTTP/1.1 200", 0)) << c.groups;
  }
}

TEST_F(TlsTest, HandshakesRunOnSeveralThreads) {
  Start();
  // One finished handshake first, so that the server has been through its TLS path before its
  // threads are counted.
  ASSERT_TRUE(Talk(service_->tlsPort(), std::string("\x08http/1.1", 9)).ok);
  int shakers = 0;
  // The service runs inside the test process, so its threads are listed here. The kernel ends comm
  // with a newline, hence the one in the comparison; each match adds 1.
  for (const auto& e : fs::directory_iterator("/proc/self/task")) shakers += ReadAll(e.path() / "comm") == "lm3-tls\n";
  EXPECT_GE(shakers, 2);
}

TEST_F(TlsTest, OffersOnlyHttp11) {
  Start();
  // h2 stands first in the client's list, yet http/1.1 must be selected.
  Handshake both = Talk(service_->tlsPort(), std::string("\x02h2\x08http/1.1", 12));
  ASSERT_TRUE(both.ok);
  EXPECT_EQ("http/1.1", both.alpn);
  EXPECT_EQ(0u, both.answer.rfind("HTTP/1.1 200", 0)) << both.answer;
  // With no protocol in common the handshake still succeeds, and simply none is selected.
  Handshake h2 = Talk(service_->tlsPort(), std::string("\x02h2", 3));
  ASSERT_TRUE(h2.ok);
  EXPECT_EQ("", h2.alpn);
}

// Runs the server program with extra environment; returns its exit status and standard error.
std::pair<int, std::string> RunServer(const fs::path& root, const std::string& env) {
  // Each run truncates this file, so the text returned is from this run alone. The shell splits
  // env at spaces, so a value must not hold one.
  fs::path err = root / "stderr.txt";
  // A server that unexpectedly starts serving is ended instead of hanging the test.
  std::string cmd = "timeout -s KILL 30 env " + env + " " + (fs::path(LMD_BIN_DIR) / "lm3service").string() +
                    " 2>" + err.string();
  int st = std::system(cmd.c_str());
  // -1 stands for a shell that did not exit normally. A run killed after 30 s gives 137 or -1, so
  // it cannot pass for a refused start with status 1.
  return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, ReadAll(err)};
}

TEST_F(TlsTest, MismatchedPairEndsTheStart) {
  std::string certA, keyA, certB, keyB;
  ASSERT_TRUE(MakeSelfSignedPair(certA, keyA));
  ASSERT_TRUE(MakeSelfSignedPair(certB, keyB));
  // Both pairs are good in themselves; only the mix of one's certificate with the other's key is
  // wrong.
  EXPECT_FALSE(IsMatchingPair(certA, keyB));
  WriteAll(root_ / "a.pem", certA);
  WriteAll(root_ / "b.key", keyB);
  auto [status, err] = RunServer(root_, "XDG_DATA_HOME=" + (root_ / "data").string() + " LMD_TLS_CERT=" +
                                            (root_ / "a.pem").string() + " LMD_TLS_KEY=" + (root_ / "b.key").string());
  EXPECT_NE(0, status);
  // The message alone: a pair that does not match needs no further reason.
  EXPECT_EQ("init err 578782\n", err);

  // The same refusal without the program: only the key is exchanged in options_, and Start() must
  // return a reason, as an empty string means success.
  options_.keyPem = keyB;
  Service service(options_);
  EXPECT_NE("", service.Start());
}

TEST_F(TlsTest, MissingDataFolderStopsTheStart) {
  // Nobody, not even root, can create a folder in /proc, so the result does not depend on the user
  // running the test.
  auto [status, err] = RunServer(root_, "XDG_DATA_HOME=/proc/no-such-folder");
  EXPECT_EQ(1, status);
  EXPECT_NE(std::string::npos, err.find("no data folder")) << err;
}

// A loopback socket listening on a port of its own; -1 when none could be made.
int ListenOnFreePort(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  // sin_port stays 0, which makes the kernel choose a free port; getsockname then reads back which
  // one. On failure port is left as it was.
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 1) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    ::close(fd);
    return -1;
  }
  port = ntohs(a.sin_port);
  return fd;
}

TEST_F(TlsTest, TakenPortEndsTheProgram) {
  // The plain port is held here; the TLS one is free but must not be served either.
  int plain = 0, tls = 0;
  // Both sockets are open at the same time, which guarantees two different numbers. The second is
  // closed before the run, the first is held through it.
  int held = ListenOnFreePort(plain);
  int other = ListenOnFreePort(tls);
  ASSERT_GE(held, 0);
  ASSERT_GE(other, 0);
  ::close(other);
  // A data folder of its own: this test's server logs into the other.
  const fs::path data = root_ / "program";
  auto [status, err] = RunServer(root_, "XDG_DATA_HOME=" + data.string() +
                                            " LMD_HTTP_PORT=" + std::to_string(plain) +
                                            " LMD_HTTPS_PORT=" + std::to_string(tls));
  ::close(held);
  EXPECT_EQ(1, status);
  // Said on the terminal; the log is not touched, as it may be a running copy's.
  EXPECT_EQ("lm3service: port " + std::to_string(plain) + " is taken: is lm3service already running?\n", err);
  EXPECT_FALSE(fs::exists(data / "lmd" / "lm3.log"));
  EXPECT_FALSE(fs::exists(data / "lmd" / "lm3.log.1"));
}

TEST_F(TlsTest, PortSettingsThatAreNoPortsStopTheStart) {
  // 65536 is one above the highest port. Cut to 16 bits it would become 0, and 123456 would become
  // 57920, so the range must be checked before any narrowing. "2071x" shows that trailing
  // characters count too.
  const std::pair<const char*, const char*> cases[] = {
      {"LMD_HTTP_PORT", "abc"}, {"LMD_HTTP_PORT", "65536"}, {"LMD_HTTPS_PORT", "-1"}, {"LMD_HTTPS_PORT", "2071x"},
      {"LMD_HTTP_PORT", "123456"}};
  for (const auto& [name, value] : cases) {
    auto [status, err] = RunServer(root_, "XDG_DATA_HOME=" + (root_ / "data").string() + " " + name + "=" + value);
    EXPECT_EQ(1, status) << name << "=" << value;
    EXPECT_EQ("lm3service: " + std::string(name) + " is not a port number: " + value + "\n", err);
  }
}

TEST_F(TlsTest, SelfSignedPairIsMadeOnceAndKeptPrivate) {
  fs::path dir = root_ / "pair";
  fs::create_directories(dir);
  std::string cert1, key1, cert2, key2;
  ASSERT_EQ("", LoadTlsPair(Settings{}, dir, cert1, key1));
  EXPECT_TRUE(IsMatchingPair(cert1, key1));
  struct stat st {};
  ASSERT_EQ(0, ::stat((dir / "lm3-key.pem").c_str(), &st));
  // The mask drops the file type bits, leaving the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(0600u, st.st_mode & 0777);
  // The second call finds the files of the first and must return the same bytes, not a new pair.
  ASSERT_EQ("", LoadTlsPair(Settings{}, dir, cert2, key2));
  EXPECT_EQ(cert1, cert2);
  EXPECT_EQ(key1, key2);
}

// A file of the kept pair that is there but cannot be read (a socket in its place) is no missing pair: the start
// fails with why, and neither file is written over.
TEST_F(TlsTest, AKeptPairThatCannotBeReadIsNotMadeAgain) {
  for (const char* unreadable : {"lm3-key.pem", "lm3-cert.pem"}) {
    SCOPED_TRACE(unreadable);
    const fs::path dir = root_ / ("kept-" + std::string(unreadable));
    fs::create_directories(dir);
    std::string cert, key;
    ASSERT_EQ("", LoadTlsPair(Settings{}, dir, cert, key));
    const std::string other = unreadable == std::string("lm3-key.pem") ? "lm3-cert.pem" : "lm3-key.pem";
    const std::string kept = ReadAll(dir / other);
    fs::remove(dir / unreadable);
    // Binding a Unix socket creates a socket file at the path. Opening that fails even for root,
    // which removed read permissions would not achieve.
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const std::string path = (dir / unreadable).string();
    // Strictly less, so that the terminating zero copied below fits as well.
    ASSERT_LT(path.size(), sizeof a.sun_path);
    std::memcpy(a.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(0, ::bind(sock, reinterpret_cast<sockaddr*>(&a), sizeof a));
    std::string c, k;
    const std::string err = LoadTlsPair(Settings{}, dir, c, k);
    EXPECT_NE(std::string::npos, err.find(path)) << err;
    EXPECT_EQ(kept, ReadAll(dir / other));
    EXPECT_TRUE(fs::is_socket(dir / unreadable));
    // No half-done replacement may be left beside the kept file either.
    EXPECT_FALSE(fs::exists(dir / (std::string(unreadable) + ".tmp")));
    ::close(sock);
  }
}

TEST_F(TlsTest, PairFromFilesAndBlobs) {
  std::string cert, key;
  ASSERT_TRUE(MakeSelfSignedPair(cert, key));
  // The raw 32-byte key; the settings take it as hex, so the loop below appends "3c" 32 times,
  // giving 64 characters.
  const std::string k2(32, '\x3c');
  WriteAll(root_ / "cert.pem", cert);
  WriteAll(root_ / "key.bin", EncryptData(k2, std::string(16, '\x01'), key));
  Settings s;
  s.tlsCertFile = (root_ / "cert.pem").string();
  s.tlsKeyFile = (root_ / "key.bin").string();
  std::string c, k;
  for (int i = 0; i < 32; ++i) s.tlsKeyCipherKey += "3c";
  ASSERT_EQ("", LoadTlsPair(s, root_, c, k));
  EXPECT_EQ(cert, c);
  EXPECT_EQ(key, k);
  s.tlsKeyCipherKey = "abc";
  EXPECT_NE("", LoadTlsPair(s, root_, c, k));
  // A certificate file named without a key file must end in an error too.
  s.tlsKeyFile.clear();
  EXPECT_NE("", LoadTlsPair(s, root_, c, k));
}

TEST_F(TlsTest, TakenPortServesNothing) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(0, ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a));
  ASSERT_EQ(0, ::listen(fd, 1));
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  options_.plainPort = ntohs(a.sin_port);
  Service service(options_);
  std::string err = service.Start();
  EXPECT_NE(std::string::npos, err.find("Address already in use")) << err;
  // 0 means that no TLS port was opened, although only the plain one was taken.
  EXPECT_EQ(0, service.tlsPort());
  ::close(fd);
}

TEST_F(TlsTest, StopEndsWaitsAndIdleConnections) {
  Start();
  std::string sid = service_->context().sessions.Create("https://a.example").sessionId;
  auto poll = std::async(std::launch::async, [&] {
    return Get(Url("/inapi/lmd/1/event?s=" + sid), {"Origin: https://a.example"});
  });
  // Stop() must meet a request that is already waiting; without this loop it could come before the
  // poll arrives.
  while (service_->context().sessions.Queue(sid)->Waiters() == 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // An idle keep-alive connection.
  int idle = Connect(service_->plainPort());
  std::string req = "GET /api/lmd/1/version HTTP/1.1\r\nHost: x\r\nOrigin: https://a.example\r\n\r\n";
  ASSERT_EQ(static_cast<ssize_t>(req.size()), ::write(idle, req.data(), req.size()));
  char buf[1024];
  // Once answer bytes are here the request has been served, and HTTP/1.1 keeps the connection open
  // without being asked.
  ASSERT_GT(::read(idle, buf, sizeof buf), 0);
  EXPECT_TRUE(service_->Stop());
  EXPECT_EQ(R"({"code":400,"value":"","id":"","index":""})", poll.get().body);
  // Limits the wait to 5 s: a connection left open makes read return -1, a closed one 0, and the
  // check below tells them apart.
  timeval tv{5, 0};
  ::setsockopt(idle, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  ssize_t r;
  // Takes up whatever is left of the first answer before the end of the connection shows.
  while ((r = ::read(idle, buf, sizeof buf)) > 0) {
  }
  EXPECT_EQ(0, r) << "the idle connection was closed";
  ::close(idle);
}

}  // namespace
}  // namespace lm3::test
