/* Kept-alive latency of two servers, one request to each in turn, measured by a client that keeps up (no
 * interpreter between the answer's arrival and the clock).
 *
 *   lm3_latency_client <portA> <pathA> <originA> <portB> <pathB> <count> [warmup] [originB]
 *
 * Sends `count` + `warmup` GET requests to each of 127.0.0.1:<portA> (with "Origin: <originA>", "-" for none)
 * and 127.0.0.1:<portB>, alternating (A then B, then B then A), over one kept-alive connection to each that is
 * made anew, unmeasured, every 900 requests. Prints two lines, "A" and "B", each followed by the latencies in
 * microseconds of the requests after the warm-up (200), in order. Exits 1 when an answer is not 200. */
#define _GNU_SOURCE
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

struct server {
  int port, fd, served;
  char request[512];
  size_t length;
  char buf[65536];
  size_t have;
  double *times;
};

static double now_us(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

static int connect_to(int port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  struct sockaddr_in a = {0};
  a.sin_family = AF_INET;
  a.sin_port = htons((unsigned short)port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd < 0 || connect(fd, (struct sockaddr *)&a, sizeof a) != 0) {
    perror("connect");
    exit(2);
  }
  int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  return fd;
}

/* One whole answer; its status. What came after it stays in the buffer. */
static int read_answer(struct server *s) {
  for (;;) {
    s->buf[s->have] = 0;
    char *end = memmem(s->buf, s->have, "\r\n\r\n", 4);
    if (end) {
      size_t head = (size_t)(end - s->buf) + 4, body = 0;
      for (char *p = s->buf; p < end; ++p) {
        if ((p == s->buf || p[-1] == '\n') && strncasecmp(p, "content-length:", 15) == 0) {
          body = strtoul(p + 15, NULL, 10);
          break;
        }
      }
      if (s->have >= head + body) {
        int status = atoi(s->buf + 9);
        memmove(s->buf, s->buf + head + body, s->have - head - body);
        s->have -= head + body;
        return status;
      }
    }
    if (s->have + 1 >= sizeof s->buf) return -1;
    ssize_t n = recv(s->fd, s->buf + s->have, sizeof s->buf - 1 - s->have, 0);
    if (n <= 0) return -1;
    s->have += (size_t)n;
  }
}

static int ask(struct server *s) {
  size_t sent = 0;
  while (sent < s->length) {
    ssize_t n = send(s->fd, s->request + sent, s->length - sent, MSG_NOSIGNAL);
    if (n <= 0) return -1;
    sent += (size_t)n;
  }
  return read_answer(s);
}

static void renew(struct server *s) {
  if (s->fd >= 0) close(s->fd);
  s->fd = connect_to(s->port);
  s->have = 0;
  s->served = 0;
  if (ask(s) != 200) {
    fprintf(stderr, "port %d: not 200\n", s->port);
    exit(1);
  }
}

int main(int argc, char **argv) {
  if (argc < 7) {
    fprintf(stderr, "usage: %s portA pathA originA portB pathB count [warmup]\n", argv[0]);
    return 2;
  }
  const int count = atoi(argv[6]), warmup = argc > 7 ? atoi(argv[7]) : 200;
  struct server s[2];
  memset(s, 0, sizeof s);
  for (int k = 0; k < 2; ++k) {
    const char *path = argv[k ? 5 : 2];
    s[k].port = atoi(argv[k ? 4 : 1]);
    const char *origin = k ? (argc > 8 ? argv[8] : "-") : argv[3];
    if (strcmp(origin, "-") != 0)
      snprintf(s[k].request, sizeof s[k].request, "GET %s HTTP/1.1\r\nHost: x\r\nOrigin: %s\r\n\r\n", path, origin);
    else
      snprintf(s[k].request, sizeof s[k].request, "GET %s HTTP/1.1\r\nHost: x\r\n\r\n", path);
    s[k].length = strlen(s[k].request);
    s[k].times = calloc((size_t)count > 1000000 ? 1000000 : (size_t)count, sizeof(double));
    s[k].fd = -1;
    renew(&s[k]);
  }
  for (int i = 0; i < count + warmup; ++i) {
    for (int j = 0; j < 2; ++j) {
      struct server *t = &s[i % 2 == 0 ? j : 1 - j];
      /* Both servers end a connection after 1000 requests: a new one is made before that, unmeasured. */
      if (t->served >= 900) renew(t);
      double t0 = now_us();
      if (ask(t) != 200) {
        fprintf(stderr, "port %d: not 200\n", t->port);
        return 1;
      }
      double us = now_us() - t0;
      ++t->served;
      if (i >= warmup && i - warmup < 1000000) t->times[i - warmup] = us;
    }
  }
  for (int k = 0; k < 2; ++k) {
    fputs(k ? "B" : "A", stdout);
    for (int i = 0; i < count && i < 1000000; ++i) printf(" %.1f", s[k].times[i]);
    fputc('\n', stdout);
  }
  return 0;
}
