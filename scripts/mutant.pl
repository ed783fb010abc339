#!/usr/bin/perl
# Places the mutants of scripts/mutants.txt in a source file. A mutant's code ("from") is found
# blanks aside, so that it outlives reformatting, inside the function it names ("in"; empty:
# anywhere in the file), and must be there exactly once. Comments and literals never count as
# code when a function is looked for.
#
#   MUTANT_IN=... MUTANT_FROM=... MUTANT_TO=... perl mutant.pl apply FILE OUT
#     writes FILE with the code replaced. Exit status 0: written. 3: no such function. 4: the code
#     is not there. 5: found more than once (the count on standard output).
#   perl mutant.pl schema FILE OUT LIST
#     LIST holds "number<TAB>in<TAB>from<TAB>to" lines. Writes FILE with every mutant that sits in
#     the body of an ordinary function behind a run-time switch: the body runs as the mutant has it
#     when VELMORA_MUTANT holds that mutant's number, else as written. Prints "number<TAB>switch"
#     for those, "number<TAB>compile" for the mutants that must be compiled on their own (outside
#     any body, in a constexpr function, in a nested function), "number<TAB>stale<TAB>status"
#     for a mutant that does not apply, with apply's exit status, and "number<TAB>unnamed<TAB>name"
#     for one inside a function that it does not name.
#   MUTANT_IN=... MUTANT_FROM=... perl mutant.pl where FILE
#     prints the function whose body holds the code (empty outside any function).
use strict;
use warnings;

my $mode = shift(@ARGV) // '';
my $file = shift(@ARGV) // die "usage: mutant.pl apply|schema|where FILE ...\n";
open(my $fh, '<:raw', $file) or die "mutant.pl: $file: $!\n";
my $text = do { local $/; <$fh> };
close($fh);
my $code = blanked($text);

# The text with comments and the insides of string and character literals turned to blanks,
# offsets kept.
sub blanked {
  my ($t) = @_;
  my $out = $t;
  my $n = length($t);
  my $blank = sub { my ($from, $to) = @_; substr($out, $from, $to - $from) =~ s/[^\n]/ /g; };
  for (my $i = 0; $i < $n;) {
    my $two = substr($t, $i, 2);
    if ($two eq '//') {
      my $end = index($t, "\n", $i);
      $end = $n if $end < 0;
      $blank->($i, $end);
      $i = $end;
    } elsif ($two eq '/*') {
      my $end = index($t, '*/', $i + 2);
      $end = $end < 0 ? $n : $end + 2;
      $blank->($i, $end);
      $i = $end;
    } elsif (substr($t, $i) =~ /\A(?:u8|u|U|L)?R"([^(\s]*)\(/
      && ($i == 0 || substr($t, $i - 1, 1) !~ /\w/)) {
      my $open = $i + $+[0];
      my $end = index($t, ")$1\"", $open);
      $end = $end < 0 ? $n : $end + length($1) + 2;
      $blank->($open, $end - 1);
      $i = $end;
    } elsif (substr($t, $i, 1) eq '"' || (substr($t, $i, 1) eq "'" && !digit_separator($t, $i))) {
      my $quote = substr($t, $i, 1);
      my $j = $i + 1;
      while ($j < $n && substr($t, $j, 1) ne $quote && substr($t, $j, 1) ne "\n") {
        $j += substr($t, $j, 1) eq '\\' ? 2 : 1;
      }
      $blank->($i + 1, $j);
      $i = $j + 1;
    } else {
      ++$i;
    }
  }
  return $out;
}

# A quote between the digits of a number, as in 1'000'000.
sub digit_separator {
  my ($t, $i) = @_;
  return 0 if $i == 0;
  my $before = substr($t, 0, $i);
  return $before =~ /(?<![\w.])\.?\d[\w.']*\z/ ? 1 : 0;
}

# Blanks may come or go anywhere between the characters of the code.
sub loose {
  my ($c) = @_;
  $c =~ s/\s+//g;
  return join('\s*', map { quotemeta } split(//, $c));
}

my %not_a_function = map { $_ => 1 } qw(if for while switch catch return sizeof alignof alignas
  decltype static_assert noexcept requires constexpr consteval defined operator new delete throw
  typeid co_return co_await co_yield);

# The definition whose name ends at $after (just past its "("), as [start, end, body brace]; none
# for a declaration, a call or a constructor's member initialiser.
sub definition_at {
  my ($start, $after) = @_;
  my $pos = $after;
  my $depth = 1;
  while ($depth > 0 && $pos < length($code)) {
    my $c = substr($code, $pos++, 1);
    $depth += $c eq '(' ? 1 : $c eq ')' ? -1 : 0;
  }
  # A declaration or a call ends at ";" or ")" first; a definition opens its body.
  # Between the parameters and the body: qualifiers, a trailing return type, member
  # initialisers, each parenthesis balanced.
  return ()
    unless substr($code, $pos) =~ /\A[^;{}()]*(?:(\((?:[^;{}()]++|(?1))*\))[^;{}()]*)*\{/;
  my $brace = $pos + $+[0] - 1;
  $depth = 0;
  for (my $i = $brace; $i < length($code); ++$i) {
    my $c = substr($code, $i, 1);
    if ($c eq '{') { ++$depth; }
    elsif ($c eq '}' && --$depth == 0) { return ([$start, $i + 1, $brace]); }
  }
  return ();
}

# The spans of every definition of the named function.
sub definitions {
  my ($name) = @_;
  my $pattern = loose($name);
  my @spans;
  while ($code =~ /(?<![\w:~])$pattern\s*\(/g) {
    my $after = pos($code);
    push(@spans, definition_at($-[0], $after));
    pos($code) = $after;
  }
  return @spans;
}

# Every function definition of the file, as [name, start, end, body brace].
sub all_definitions {
  my @found;
  while ($code =~ /(?<![\w:~])((?:~?[A-Za-z_]\w*\s*::\s*)*~?[A-Za-z_]\w*)\s*\(/g) {
    my ($name, $start, $after) = ($1, $-[0], pos($code));
    my ($last) = $name =~ /(\w+)\z/;
    my $before = substr($code, 0, $start);
    # Not a keyword, a member function called, nor a member initialiser of a constructor.
    next if $not_a_function{$last} || $before =~ /(?:,|\)\s*:|\.|->)\s*\z/;
    push(@found, map { [$name =~ s/\s+//gr, @$_] } definition_at($start, $after));
    pos($code) = $after;
  }
  return @found;
}

# Where the code of a mutant is: its one place as [begin, end], or the exit status why not.
sub place {
  my ($in, $from) = @_;
  my @spans = $in eq '' ? ([0, length($text)]) : definitions($in);
  return (3) unless @spans;
  my $pattern = loose($from);
  my @found;
  for my $span (@spans) {
    my $region = substr($text, $span->[0], $span->[1] - $span->[0]);
    while ($region =~ /$pattern/g) {
      push(@found, [$span->[0] + $-[0], $span->[0] + $+[0]]);
    }
  }
  return (4) unless @found;
  return (5, scalar(@found)) if @found > 1;
  return (0, $found[0]);
}

# The innermost function definition whose body holds [begin, end].
sub enclosing {
  my ($begin, $end) = @_;
  my $best;
  for my $d (all_definitions()) {
    next unless $d->[3] < $begin && $end < $d->[2];
    $best = $d if !$best || $d->[2] < $best->[2] || ($d->[2] == $best->[2] && $d->[1] < $best->[1]);
  }
  return $best;
}

sub write_file {
  my ($out, $content) = @_;
  open(my $oh, '>:raw', $out) or die "mutant.pl: $out: $!\n";
  print $oh $content;
  close($oh);
}

if ($mode eq 'apply') {
  my ($out) = @ARGV;
  my ($status, $where) = place($ENV{MUTANT_IN} // '', $ENV{MUTANT_FROM} // '');
  if ($status == 5) { print "$where\n"; }
  exit $status if $status;
  my $to = $ENV{MUTANT_TO} // '';
  write_file($out, substr($text, 0, $where->[0]) . $to . substr($text, $where->[1]));
  exit 0;
}

if ($mode eq 'where') {
  my ($status, $where) = place($ENV{MUTANT_IN} // '', $ENV{MUTANT_FROM} // '');
  exit $status if $status;
  my $d = enclosing(@$where);
  print $d ? "$d->[0]\n" : "\n";
  exit 0;
}

die "mutant.pl: unknown mode '$mode'\n" unless $mode eq 'schema';

my ($out, $list) = @ARGV;
open(my $lh, '<:raw', $list) or die "mutant.pl: $list: $!\n";
my (%bodies, @verdicts);
while (my $line = <$lh>) {
  chomp($line);
  my ($number, $in, $from, $to) = split(/\t/, $line, -1);
  my ($status, $where) = place($in, $from);
  if ($status) {
    push(@verdicts, "$number\tstale\t$status");
    next;
  }
  my $d = enclosing(@$where);
  # A mutant inside a function names it, so that its place outlives changes elsewhere in the file.
  if ($d && $in eq '') {
    push(@verdicts, "$number\tunnamed\t$d->[0]");
    next;
  }
  # A constexpr function may be evaluated by the compiler, where no switch can be read.
  my $head = $d ? substr($code, 0, $d->[1]) =~ s/.*[;{}]//sr : '';
  if (!$d || $head =~ /\b(?:constexpr|consteval)\b/) {
    push(@verdicts, "$number\tcompile");
    next;
  }
  push(@{$bodies{"$d->[3] $d->[2]"}}, [$number, @$where, $to]);
}

# Bodies inside another mutated body are left to the compiler, one mutant at a time.
my @spans = sort { $a->[0] <=> $b->[0] } map { [split(/ /), $_] } keys(%bodies);
my @switched;
for my $span (@spans) {
  if (grep { $_->[0] < $span->[0] && $span->[1] <= $_->[1] } @switched) {
    push(@verdicts, map { "$_->[0]\tcompile" } @{$bodies{$span->[2]}});
    next;
  }
  push(@switched, $span);
}

my $schema = $text;
for my $span (sort { $b->[0] <=> $a->[0] } @switched) {
  my ($brace, $end, $key) = @$span;
  my $body = substr($text, $brace, $end - $brace);
  my $chain = '{ ';
  for my $m (@{$bodies{$key}}) {
    my ($number, $begin, $stop, $to) = @$m;
    my $mutated = substr($body, 0, $begin - $brace) . $to . substr($body, $stop - $brace);
    $chain .= "if (::velmora_mutant::Is($number)) $mutated else ";
    push(@verdicts, "$number\tswitch");
  }
  $chain .= "$body }";
  substr($schema, $brace, $end - $brace) = $chain;
}

# The switch, defined once however many switched files a unit includes; a header keeps its
# "#pragma once" first.
my $prelude = <<'END';
#ifndef VELMORA_MUTANT_SWITCH
#define VELMORA_MUTANT_SWITCH
#include <cstdlib>
namespace velmora_mutant {
inline bool Is(int number) {
  static const int chosen = [] {
    const char* value = std::getenv("VELMORA_MUTANT");
    return value ? std::atoi(value) : 0;
  }();
  return chosen == number;
}
}  // namespace velmora_mutant
#endif
END
if (@switched) {
  if ($schema =~ /\A((?:[^\n]*\n)*?[ \t]*#\s*pragma\s+once[^\n]*\n)/) {
    substr($schema, length($1), 0) = $prelude;
  } else {
    $schema = $prelude . $schema;
  }
}
write_file($out, $schema);
print "$_\n" for sort { (split(/\t/, $a))[0] <=> (split(/\t/, $b))[0] } @verdicts;
exit 0;
