#!/usr/bin/perl
# Applies one mutant of scripts/mutants.txt to a source file: finds its code ("from") blanks
# aside, so that a mutant outlives reformatting, inside the function it names ("in", may be
# empty: anywhere in the file), and writes the file with that code replaced ("to").
#   MUTANT_IN=... MUTANT_FROM=... MUTANT_TO=... perl mutant.pl FILE OUT
# Exit status 0: written. 3: no such function. 4: the code is not there. 5: found more than once
# (the count on standard output).
use strict;
use warnings;

my ($file, $out) = @ARGV;
open(my $fh, '<:raw', $file) or die "mutant.pl: $file: $!\n";
my $text = do { local $/; <$fh> };
close($fh);
my $in = $ENV{MUTANT_IN} // '';
my $from = $ENV{MUTANT_FROM} // '';
my $to = $ENV{MUTANT_TO} // '';

# Blanks may come or go anywhere between the characters of the code.
sub loose {
  my ($code) = @_;
  $code =~ s/\s+//g;
  return join('\s*', map { quotemeta } split(//, $code));
}

# The spans of every definition of the function: from its name to the brace closing its body.
sub definitions {
  my ($name) = @_;
  my $pattern = loose($name);
  my @spans;
  while ($text =~ /(?<![\w:])$pattern\s*\(/g) {
    my ($start, $pos) = ($-[0], $+[0]);
    my $after = pos($text);
    my $depth = 1;
    while ($depth > 0 && $pos < length($text)) {
      my $c = substr($text, $pos++, 1);
      $depth += $c eq '(' ? 1 : $c eq ')' ? -1 : 0;
    }
    # A declaration or a call ends at ";" or ")" first; a definition opens its body.
    my $head = substr($text, $pos);
    if ($head =~ /\A[^;{}()]*(?:\([^;{}]*\)[^;{}()]*)*\{/) {
      my $brace = $pos + $+[0] - 1;
      $depth = 0;
      for (my $i = $brace; $i < length($text); ++$i) {
        my $c = substr($text, $i, 1);
        if ($c eq '{') { ++$depth; }
        elsif ($c eq '}' && --$depth == 0) { push(@spans, [$start, $i + 1]); last; }
      }
    }
    pos($text) = $after;
  }
  return @spans;
}

my @spans = $in eq '' ? ([0, length($text)]) : definitions($in);
exit 3 unless @spans;

my $code = loose($from);
my @found;
for my $span (@spans) {
  my $region = substr($text, $span->[0], $span->[1] - $span->[0]);
  while ($region =~ /$code/g) {
    push(@found, [$span->[0] + $-[0], $span->[0] + $+[0]]);
  }
}
exit 4 unless @found;
if (@found > 1) {
  print scalar(@found), "\n";
  exit 5;
}
my ($begin, $end) = @{$found[0]};
open(my $oh, '>:raw', $out) or die "mutant.pl: $out: $!\n";
print $oh substr($text, 0, $begin), $to, substr($text, $end);
close($oh);
exit 0;
