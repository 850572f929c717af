/* Declares one class whose scalar properties range over C integer and floating types, fixed-width
   types and Foundation's integer typedefs. */
@interface TRoot : NSObject

@property (nonatomic, assign) char c;
@property (nonatomic, assign) unsigned char uc;
@property (nonatomic, assign) short s;
@property (nonatomic, assign) unsigned short us;
@property (nonatomic, assign) int i;
@property (nonatomic, assign) unsigned int ui;
/* long is 64 bits wide on 64-bit Apple platforms and 32 bits on 32-bit ones, unlike int64_t, whose
   width is fixed. */
@property (nonatomic, assign) long l;
@property (nonatomic, assign) unsigned long ul;
@property (nonatomic, assign) long long ll;
@property (nonatomic, assign) int64_t i64;
@property (nonatomic, assign) unsigned long long ull;
@property (nonatomic, assign) uint64_t u64;
@property (nonatomic, assign) float f;
@property (nonatomic, assign) double d;
@property (nonatomic, assign) NSInteger ni;
@property (nonatomic, assign) NSUInteger nu;
@property (nonatomic, assign) NSNumber* n;
@property (nonatomic, assign) int big;
@property (nonatomic, assign) Int typo;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

